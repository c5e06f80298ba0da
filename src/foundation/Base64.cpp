/*
 * Converts bytes to Base64 text and back in 24-bit groups: three bytes on one side, four 6-bit
 * digits on the other. Both directions rest on one alphabet, from which the decoder's reverse
 * table is built at compile time. The decoder stops at the first broken rule and then returns no
 * partial result.
 */
#include "foundation/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Wenlo {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotInAlphabet = -1;

constexpr std::array<int8_t, 256> MakeValues() {
    std::array<int8_t, 256> values{};
    values.fill(kNotInAlphabet);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return values;
}

constexpr std::array<int8_t, 256> kValues = MakeValues();

} // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // A group of count bytes needs count + 1 digits: one byte gives two digits and "==", two
        // bytes give three digits and "=".
        for (size_t k = 0; k < 4; ++k)
            out += k <= count ? kAlphabet[group >> (18 - 6 * k) & 0x3F] : '=';
    }
    return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    if (text.find_first_of(kWhiteSpace) != std::string_view::npos) {
        std::string digits;
        digits.reserve(text.size());
        for (char c : text)
            if (kWhiteSpace.find(c) == std::string_view::npos) digits += c;
        // The copy holds no white space, so the recursion goes one level deep.
        return DecodeBase64(digits);
    }
    if (text.size() % 4 != 0) return std::nullopt;
    size_t fill = 0;
    while (fill < 2 && fill < text.size() && text[text.size() - 1 - fill] == '=')
        ++fill;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        size_t digits = last ? 4 - fill : 4;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            // A "=" outside the counted filling is looked up like any other character and refused,
            // since the alphabet lacks it.
            int8_t value = k < digits ? kValues[static_cast<unsigned char>(text[i + k])] : 0;
            if (value == kNotInAlphabet) return std::nullopt;
            group = group << 6 | static_cast<uint32_t>(value);
        }
        size_t count = digits - 1;
        // With two digits, count is 1 and the low 16 bits must be zero: "QQ==" passes, "QR==" is
        // refused.
        if ((group & (0xFFFFFFu >> 8 * count)) != 0) return std::nullopt;
        for (size_t k = 0; k < count; ++k)
            out += static_cast<char>(group >> (16 - 8 * k) & 0xFF);
    }
    return out;
}

} // namespace Wenlo
