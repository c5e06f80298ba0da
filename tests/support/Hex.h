#pragma once

#include <string>
#include <string_view>

namespace TestSupport {

// Lowercase hex digits of bytes, two a byte.
std::string Hex(std::string_view bytes);

} // namespace TestSupport
