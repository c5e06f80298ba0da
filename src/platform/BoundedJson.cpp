#include "platform/BoundedJson.h"

#include "platform/QuickJson.h"

namespace Engine {

size_t JsonNesting(std::string_view text, size_t limit) {
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

nlohmann::ordered_json ParseBoundedJson(std::string_view text, std::string& reason) {
    // The plain JSON of the game's own files is read quickly; nlohmann's reader reads the rest
    // and tells every fault in its words.
    if (std::optional<nlohmann::ordered_json> quick = ReadQuickJson(text, kMaxJsonDepth)) {
        reason.clear();
        return std::move(*quick);
    }
    if (JsonNesting(text) > kMaxJsonDepth) {
        reason = "its arrays and objects nest more than " + std::to_string(kMaxJsonDepth) +
                 " levels deep";
        return nlohmann::ordered_json::value_t::discarded;
    }
    try {
        reason.clear();
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // The reader quotes the token it stopped at, which may be a whole long string.
        constexpr size_t kMaxReason = 160;
        reason = e.what();
        if (reason.size() > kMaxReason) reason = reason.substr(0, kMaxReason) + "...";
        return nlohmann::ordered_json::value_t::discarded;
    }
}

} // namespace Engine
