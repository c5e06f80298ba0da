#include "platform/QuickJson.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include <fast_float/fast_float.h>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the well-formed UTF-8 sequence at p (its first byte 0x80 or above), or 0, by
// the byte ranges nlohmann's reader accepts.
size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
    // Tests the bound before the byte, so a sequence cut off by the end of the text gives 0.
    auto in = [&](size_t at, unsigned char low, unsigned char high) {
        return p + at < end && p[at] >= low && p[at] <= high;
    };
    const unsigned char c = p[0];
    // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
    if (c >= 0xC2 && c <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
    // The second byte starts at A0 since lower ones would be overlong; F0 has the same reason for
    // its 90.
    if (c == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
        return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    // Second bytes from A0 up would encode surrogates: ED A0 80 would be U+D800.
    if (c == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 3 : 0;
    if (c == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3)
        return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    // The second byte stops at 8F because F4 90 80 80 would be U+110000, past the last code point.
    if (c == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    return 0;
}

class Reader {
  public:
    Reader(std::string_view text, size_t maxDepth)
        : p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

    bool ReadWhole(Json& into) {
        SkipSpace();
        if (!ReadValue(into, 0)) return false;
        SkipSpace();
        // Anything after the value fails the read, as in "1 2".
        return p_ == end_;
    }

  private:
    void SkipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }

    bool ReadValue(Json& into, size_t depth) {
        if (p_ == end_) return false;
        switch (*p_) {
        case '{':
            // Only containers add depth, and the outermost is 1: with maxDepth 1, [1] is read and
            // [[1]] refused, while with 0 just plain values pass.
            return ReadObject(into, depth + 1);
        case '[':
            return ReadArray(into, depth + 1);
        case '"': {
            std::string text;
            if (!ReadString(text)) return false;
            into = Json(std::move(text));
            return true;
        }
        case 't':
            return ReadWord("true", into, Json(true));
        case 'f':
            return ReadWord("false", into, Json(false));
        case 'n':
            return ReadWord("null", into, Json(nullptr));
        default:
            return ReadNumber(into);
        }
    }

    bool ReadWord(std::string_view word, Json& into, Json value) {
        // The length comes first, as the text need not reach that far. What follows the word is
        // not looked at here: in "truex" the caller fails on the x.
        if (static_cast<size_t>(end_ - p_) < word.size() ||
            std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        into = std::move(value);
        return true;
    }

    // Past the opening bracket and the spaces after it; whether the closer follows at once.
    bool OpensEmpty(char closer) {
        ++p_;
        SkipSpace();
        if (p_ == end_ || *p_ != closer) return false;
        ++p_;
        return true;
    }

    // After a member or an element: past the comma, or past the closer with closed set.
    bool PassesSeparator(char closer, bool& closed) {
        SkipSpace();
        if (p_ == end_ || (*p_ != closer && *p_ != ',')) return false;
        // Compares the byte, then steps past it, whether comma or closer.
        closed = *p_++ == closer;
        return true;
    }

    bool ReadObject(Json& into, size_t depth) {
        if (depth > maxDepth_) return false;
        into = Json(Json::value_t::object);
        if (OpensEmpty('}')) return true;
        // The ordered object stores its members in a vector, so adding one may move the others;
        // the reference to a value is therefore used only until the next emplace.
        auto& members = into.get_ref<Json::object_t&>();
        for (bool closed = false; !closed;) {
            SkipSpace();
            // A key is required after each comma, so {"a":1,} fails here.
            if (p_ == end_ || *p_ != '"') return false;
            std::string key;
            if (!ReadString(key)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            SkipSpace();
            // A key given twice keeps its first place and takes its last value, as nlohmann's
            // reader does.
            Json& value = members.emplace(std::move(key), Json()).first->second;
            if (!ReadValue(value, depth) || !PassesSeparator('}', closed)) return false;
        }
        return true;
    }

    bool ReadArray(Json& into, size_t depth) {
        if (depth > maxDepth_) return false;
        into = Json(Json::value_t::array);
        if (OpensEmpty(']')) return true;
        auto& elements = into.get_ref<Json::array_t&>();
        for (bool closed = false; !closed;) {
            SkipSpace();
            // The element is added first and read in place. For [1,] the new element meets the
            // closer, which ReadNumber refuses as it is no digit.
            elements.emplace_back();
            if (!ReadValue(elements.back(), depth) || !PassesSeparator(']', closed)) return false;
        }
        return true;
    }

    // From the opening quote; plain runs are copied whole.
    bool ReadString(std::string& out) {
        ++p_;
        while (true) {
            const char* run = p_;
            while (p_ < end_) {
                const auto c = static_cast<unsigned char>(*p_);
                // Stops at bytes that need a decision: the closing quote, a backslash, a control
                // character or the start of a multibyte sequence.
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++p_;
            }
            out.append(run, p_);
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            // Control characters must be escaped in JSON, so a raw line break inside a string
            // fails.
            if (c < 0x20) return false;
            if (c == '\\') {
                if (++p_ == end_) return false;
                const char* escapes = "\"\\/bfnrt";
                const char* meant = "\"\\/\b\f\n\r\t";
                // The two strings run in parallel: for \n the letter is at index 5, where meant
                // holds the line feed. The count of 8 keeps the terminating zero out of the
                // search, so a zero byte after a backslash is not matched.
                const char* which = std::char_traits<char>::find(escapes, 8, *p_);
                if (!which) return false; // \u and faults: left to nlohmann's reader
                out += meant[which - escapes];
                ++p_;
                continue;
            }
            const auto* bytes = reinterpret_cast<const unsigned char*>(p_);
            const size_t length = Utf8Length(bytes, reinterpret_cast<const unsigned char*>(end_));
            if (length == 0) return false;
            out.append(p_, length);
            p_ += length;
        }
    }

    // A whole number without a sign is unsigned, with one signed, as nlohmann's reader makes
    // them; one beyond 64 bits (a double there) is left to it.
    bool ReadNumber(Json& into) {
        const char* start = p_;
        // Reading *p_ needs no check, since ReadValue has already refused an empty rest.
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return false;
        // A leading zero is the entire integer part: of 012 only the 0 is taken, and the caller
        // then fails on the 1.
        if (*p_ == '0')
            ++p_;
        else
            while (p_ < end_ && IsDigit(*p_))
                ++p_;
        const char* digitsEnd = p_;
        bool whole = true;
        if (p_ < end_ && *p_ == '.') {
            // A fraction or an exponent makes the value a double even if it is integral, as with
            // 1.0 or 1e2.
            whole = false;
            if (++p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ < end_ && IsDigit(*p_))
                ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            if (++p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ < end_ && IsDigit(*p_))
                ++p_;
        }
        if (whole) {
            uint64_t value = 0;
            // Digits build up as value * 10 + digit, each step checked: 18446744073709551615 still
            // fits, and one more is refused.
            for (const char* d = start + (negative ? 1 : 0); d < digitsEnd; ++d)
                if (__builtin_mul_overflow(value, 10u, &value) ||
                    __builtin_add_overflow(value, static_cast<uint64_t>(*d - '0'), &value))
                    return false;
            if (!negative) {
                into = Json(static_cast<Json::number_unsigned_t>(value));
                return true;
            }
            // The magnitude may reach 2^63, one more than the largest positive signed value, so
            // that -9223372036854775808 is read.
            if (value > (uint64_t{1} << 63)) return false;
            // Negated while unsigned, where wrapping is defined: for -5, 0 - 5 wraps to 2^64 - 5,
            // which converts to -5. Negating a signed 2^63 would not be possible.
            into = Json(static_cast<Json::number_integer_t>(0 - value));
            return true;
        }
        double value = 0;
        const auto [end, error] = fast_float::from_chars(start, p_, value);
        // The conversion must consume exactly the span scanned above, and a value too large for a
        // double, such as 1e400, is refused.
        if (error != std::errc() || end != p_ || !std::isfinite(value)) return false;
        into = Json(value);
        return true;
    }

    const char* p_;
    const char* end_;
    size_t maxDepth_;
};

} // namespace

std::optional<nlohmann::ordered_json> ReadQuickJson(std::string_view text, size_t maxDepth) {
    Json json;
    // On failure json may be partly filled, and it is dropped here.
    if (!Reader(text, maxDepth).ReadWhole(json)) return std::nullopt;
    return json;
}

} // namespace Engine
