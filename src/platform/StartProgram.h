#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Starts the program arguments[0] with the rest as its arguments, never through a shell, and
// returns its process without waiting for it; none when it cannot start (a page starts none).
std::optional<pid_t> StartProgram(std::vector<std::string> arguments);

} // namespace Engine
