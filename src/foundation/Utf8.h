#pragma once

#include <string>
#include <string_view>

namespace Wenlo {

// bytes as valid UTF-8: each ill-formed sequence (its longest valid start, or one byte) becomes
// U+FFFD, as standard decoders do; valid text comes back unchanged.
std::string ReplaceInvalidUtf8(std::string_view bytes);

} // namespace Wenlo
