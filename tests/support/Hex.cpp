/*
 * Writes each byte as two digits from a table, high half first: byte 0x0A becomes "0a".
 */
#include "support/Hex.h"

namespace TestSupport {

std::string Hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char byte : bytes) {
        out += digits[byte >> 4];
        out += digits[byte & 0xF];
    }
    return out;
}

} // namespace TestSupport
