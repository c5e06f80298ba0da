/*
 * Copies text byte by byte between single quotes, once the cut has been settled.
 */
#include "platform/ShownText.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

std::string Quoted(std::string_view text) {
    std::string shown = "'";
    // The limit counts input bytes before escaping, so the result can be longer: 80 control bytes
    // become 320 characters, plus the quotes.
    size_t end = std::min(text.size(), kMaxShown);
    // Cut between characters: a UTF-8 character's later bytes are 10xxxxxx.
    if (end < text.size())
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    for (size_t i = 0; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\'' || c == '\\') {
            shown += '\\';
            shown += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            // Room for the four characters of an escape such as \x0a and the terminating null.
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
