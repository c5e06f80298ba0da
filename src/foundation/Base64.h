#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Wenlo {

// Standard Base64 (A-Z a-z 0-9 + /, "=" filling, no line breaks).
std::string EncodeBase64(std::string_view bytes);

// White space (space, tab, line breaks) anywhere is skipped, as common decoders do. The rest is
// strict: only the alphabet, a length that is a multiple of 4, at most two "=" and only at the
// end, and zero bits in the unused part of the last group. Anything else gives nullopt.
std::optional<std::string> DecodeBase64(std::string_view text);

} // namespace Wenlo
