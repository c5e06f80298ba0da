#pragma once

#include <string>
#include <vector>

namespace TestSupport {

// The texts of the engine's log so far, oldest first.
std::vector<std::string> LogLines();

} // namespace TestSupport
