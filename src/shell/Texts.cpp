/*
 * Replaces each match from left to right.
 */
#include "shell/Texts.h"

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view value) {
    // An empty pattern matches everywhere, so the loop would never end.
    if (pattern.empty()) return std::string(text);
    std::string out;
    size_t at = 0;
    while (true) {
        size_t found = text.find(pattern, at);
        if (found == std::string_view::npos) break;
        out.append(text.substr(at, found - at));
        out.append(value);
        // Continues behind the match, so inserted text is not searched.
        at = found + pattern.size();
    }
    out.append(text.substr(at));
    return out;
}
