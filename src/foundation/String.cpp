/*
 * Builds text for display and log lines: numbered placeholders are filled from a list of
 * ready-made strings, and colours become eight hex digits inside a colour tag. The two overloads
 * that take a colour structure reduce it to hex and hand it to the third, which goes through
 * format and so ends in formatTexts. No state is kept between calls.
 */
#include "foundation/String.h"

#include <cmath>

namespace Wenlo {

// Scans once from left to right and does not rescan what it inserted, so braces inside an argument
// stay as they are. A group that is empty, not all digits or numbered past the list is kept as
// plain text: with the one argument "a", "{0}{1}{x}" gives "a{1}{x}".
std::string String::formatTexts(std::string_view input, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(input.size());
    size_t i = 0;
    while (i < input.size()) {
        if (input[i] == '{') {
            size_t close = input.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                size_t index = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) {
                    if (input[k] < '0' || input[k] > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<size_t>(input[k] - '0');
                }
                if (digits && index < args.size()) {
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is copied, so the scan tries again right after a brace that did not
        // match: in "{{0}" the first brace stays and "{0}" is still replaced.
        out += input[i++];
    }
    return out;
}

std::string String::color(std::string_view stringInput, const Engine::Color& color) {
    // Channels scaled to bytes, rounded to nearest with halves to even.
    auto channel = [](float c) { return static_cast<int>(std::nearbyint(c * 255.0f)); };
    // toHex writes in front of what it is given, so the channels go in from last to first to read
    // rrggbbaa.
    std::string hex = toHex(channel(color.a), "");
    hex = toHex(channel(color.b), hex);
    hex = toHex(channel(color.g), hex);
    hex = toHex(channel(color.r), hex);
    return Wenlo::String::color(stringInput, std::string_view(hex));
}

std::string String::color(std::string_view value, const Engine::Color32& color) {
    std::string hex = toHex(color.a, "");
    hex = toHex(color.b, hex);
    hex = toHex(color.g, hex);
    hex = toHex(color.r, hex);
    return Wenlo::String::color(value, std::string_view(hex));
}

std::string String::color(std::string_view value, std::string_view color) {
    return format("<color=#{1}>{0}</color>", value, color);
}

std::string String::insert(std::string_view value, std::string_view before,
                           std::string_view after) {
    return std::string(before) + std::string(value) + std::string(after);
}

std::string String::insertBefore(std::string_view value, std::string_view insertor) {
    return std::string(insertor) + std::string(value);
}

std::string String::insertAfter(std::string_view value, std::string_view insertor) {
    return std::string(value) + std::string(insertor);
}

std::string String::endline(std::string_view value) {
    return std::string(value) + "\n";
}

std::string String::getHexString(int value, bool doubleZero) {
    static constexpr char digits[] = "0123456789abcdef";
    if (value == 0) return doubleZero ? "00" : "0";
    std::string out;
    // The lowest digit comes out first and later ones go in front of it: 200 gives 8, then c, so
    // "c8".
    unsigned v = static_cast<unsigned>(value);
    while (v != 0) {
        out.insert(out.begin(), digits[v % 16]);
        v /= 16;
    }
    return out;
}

std::string String::toHex(int value, std::string_view result) {
    std::string digits = getHexString(value, true);
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    return digits + std::string(result);
}

} // namespace Wenlo
