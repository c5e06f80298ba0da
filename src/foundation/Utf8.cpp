#include "foundation/Utf8.h"

namespace Wenlo {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The bytes of the well-formed sequence starting at bytes[at], or, when it is ill-formed, 0
// with `taken` set to the length of its valid start (at least 1).
size_t SequenceLength(std::string_view bytes, size_t at, size_t& taken) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    unsigned char lead = byte(0);
    taken = 1;
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
    } else
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if (at + i >= bytes.size()) return 0;
        unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
        taken = i + 1;
    }
    return length;
}

} // namespace

std::string ReplaceInvalidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t at = 0;
    while (at < bytes.size()) {
        size_t taken = 0;
        size_t length = SequenceLength(bytes, at, taken);
        if (length != 0) {
            out.append(bytes.substr(at, length));
            at += length;
        } else {
            out.append(kReplacement);
            at += taken;
        }
    }
    return out;
}

} // namespace Wenlo
