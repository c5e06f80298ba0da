/*
 * Substitutes text in a single left-to-right pass; the returning overload wraps the one that fills
 * a caller's string.
 */
#include "config/Texts.h"

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view value) {
    std::string out;
    ReplaceAll(out, text, pattern, value);
    return out;
}

void ReplaceAll(std::string& out, std::string_view text, std::string_view pattern,
                std::string_view value) {
    out.clear();
    // An empty pattern is found at every position without advancing, so the loop below would never
    // end.
    if (pattern.empty()) {
        out.assign(text);
        return;
    }
    // Inserted values are not searched again, and matches do not overlap: replacing "aa" by "b" in
    // "aaa" gives "ba".
    size_t at = 0;
    while (true) {
        size_t found = text.find(pattern, at);
        if (found == std::string_view::npos) break;
        out.append(text.substr(at, found - at));
        out.append(value);
        at = found + pattern.size();
    }
    out.append(text.substr(at));
}
