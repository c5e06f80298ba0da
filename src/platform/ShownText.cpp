#include "platform/ShownText.h"

#include <cstdio>

namespace Engine {

std::string Quoted(std::string_view text) {
    std::string shown = "'";
    for (size_t i = 0; i < text.size() && i < kMaxShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\'' || c == '\\') {
            shown += '\\';
            shown += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    shown += '\'';
    if (text.size() > kMaxShown) shown += "...";
    return shown;
}

} // namespace Engine
