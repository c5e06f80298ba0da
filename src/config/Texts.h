#pragma once

#include <string>
#include <string_view>

// text with every occurrence of pattern replaced by value.
std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view value);
// The same into out, whose storage is kept for the next text.
void ReplaceAll(std::string& out, std::string_view text, std::string_view pattern,
                std::string_view value);
