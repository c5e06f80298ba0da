#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Outside text quoted in a message: in single quotes, cut to kMaxShown characters ("..."
// after), control bytes, quotes and backslashes escaped, so that one message stays one short
// line whatever the input held.
inline constexpr size_t kMaxShown = 80;
std::string Quoted(std::string_view text);

} // namespace Engine
