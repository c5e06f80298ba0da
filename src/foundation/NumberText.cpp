/*
 * Turns floating-point numbers into text and back through fmt and fast_float. The shortest forms
 * all run through one template: it deals with non-finite values and zero, has fmt produce the
 * shortest digits, splits them into digits and a decimal point position, and lays them out again
 * as fixed or scientific text. The forms with a given number of decimals go to fmt directly.
 * Parsing accepts a text only as a whole.
 */
#include "foundation/NumberText.h"

#include <cmath>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace Wenlo {
namespace {

// The shortest round-trip digits of a finite, non-zero value, without sign and
// leading or trailing zeros, and where the decimal point goes: value = 0.digits * 10^point.
struct Digits {
    std::string digits;
    int point = 0;
};

// Takes "1.5e-07" apart as digits "15" and point 1 - 7 = -6. For "0.05" the point starts at 1, and
// dropping two leading zeros moves it to -1, leaving "5". Zero must not get here: it has no
// non-zero digit to find.
Digits ShortestDigits(std::string_view text) {
    Digits d;
    size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    int exponent = e == std::string_view::npos ? 0 : std::stoi(std::string(text.substr(e + 1)));
    size_t dot = mantissa.find('.');
    d.point = static_cast<int>(dot == std::string_view::npos ? mantissa.size() : dot) + exponent;
    for (char c : mantissa)
        if (c != '.') d.digits += c;
    size_t first = d.digits.find_first_not_of('0');
    d.digits.erase(0, first);
    d.point -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

std::string FixedForm(const Digits& d) {
    int count = static_cast<int>(d.digits.size());
    // Digits "5" with point -1 give "0.05"; "125" with point 1 falls through to the last case and
    // gives "1.25".
    if (d.point <= 0) return "0." + std::string(static_cast<size_t>(-d.point), '0') + d.digits;
    if (d.point >= count) return d.digits + std::string(static_cast<size_t>(d.point - count), '0');
    return d.digits.substr(0, static_cast<size_t>(d.point)) + "." +
           d.digits.substr(static_cast<size_t>(d.point));
}

std::string ScientificForm(const Digits& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    // The first digit stands before the dot here, so the exponent is one less than point: "5" with
    // point -1 gives "5e-02". The exponent has at least two digits.
    return text + fmt::format("e{}{:02}", d.point >= 1 ? '+' : '-', std::abs(d.point - 1));
}

std::string NonFinite(bool negative, bool nan) {
    return std::string(negative ? "-" : "") + (nan ? "nan" : "inf");
}

enum class Form { Shortest, Fixed, Scientific };

// T stays float for a float, since its shortest digits differ from those of the same value as a
// double: 0.1f gives "0.1", not "0.10000000149011612".
template <class T> std::string Shortest(T value, Form form) {
    bool negative = std::signbit(value);
    if (!std::isfinite(value)) return NonFinite(negative, std::isnan(value));
    // Negative zero also equals 0, so its sign comes from signbit.
    if (value == 0)
        return std::string(negative ? "-0" : "0") + (form == Form::Scientific ? "e+00" : "");
    Digits d = ShortestDigits(fmt::format("{}", std::fabs(value)));
    std::string sign = negative ? "-" : "";
    if (form == Form::Scientific) return sign + ScientificForm(d);
    // Past the shortest digits every fixed text has the same length: the exact integer,
    // as the C++ library writes it, is the one closest to the value.
    std::string fixed = d.point > static_cast<int>(d.digits.size())
                            ? fmt::format("{:.0f}", std::fabs(value))
                            : FixedForm(d);
    if (form == Form::Fixed) return sign + fixed;
    std::string scientific = ScientificForm(d);
    // 10000 stays fixed because "1e+04" is just as long, while 100000 becomes "1e+05". The sign
    // would lengthen both alike, so it is left out of the comparison.
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

template <class T> bool ParseFloat(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    T value{};
    auto [ptr, error] = fast_float::from_chars(text.data(), end, value);
    // Trailing characters fail the parse, so "1.5x" is rejected; out keeps its old value on every
    // failure.
    if (error != std::errc() || ptr != end) return false;
    // Out of range reads as infinity in fast_float; the C++ library calls it an error.
    if (std::isinf(value) && text.find_first_of("iI") == std::string_view::npos) return false;
    out = value;
    return true;
}

} // namespace

std::string NumberText::shortest(double value) {
    return Shortest(value, Form::Shortest);
}
std::string NumberText::shortest(float value) {
    return Shortest(value, Form::Shortest);
}
std::string NumberText::shortestFixed(double value) {
    return Shortest(value, Form::Fixed);
}
std::string NumberText::shortestScientific(double value) {
    return Shortest(value, Form::Scientific);
}

std::string NumberText::fixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(std::signbit(value), std::isnan(value));
    // Rounding follows the stored binary value: 2.675 lies slightly below its decimal text, so two
    // decimals give "2.67".
    return fmt::format("{:.{}f}", value, decimals);
}

std::string NumberText::scientific(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(std::signbit(value), std::isnan(value));
    return fmt::format("{:.{}e}", value, decimals);
}

bool NumberText::parseFloat(std::string_view text, double& out) {
    return ParseFloat(text, out);
}
bool NumberText::parseFloat(std::string_view text, float& out) {
    // Parsing straight to float rounds once; going through double could round twice and give a
    // neighbouring value.
    return ParseFloat(text, out);
}

} // namespace Wenlo
