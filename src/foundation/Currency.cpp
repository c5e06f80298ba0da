#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/CurrencyFormatter.h"
#include "foundation/Int.h"
#include "foundation/NumberText.h"
#include "foundation/String.h"

namespace Wenlo {
namespace {

// Units past the table's last row, each 1000 times the one before.
constexpr std::array<std::string_view, 8> extraSuffixes{"T",  "Qa", "Qi", "Sx",
                                                        "Sp", "Oc", "No", "Dc"};

std::string fixedText(double value) {
    return NumberText::shortestFixed(value);
}
std::string fixedText(double value, int decimals) {
    return NumberText::fixed(value, decimals);
}

// The digits after the decimal point of text, or "0" when it has none.
std::string fractionDigits(std::string_view text) {
    size_t point = text.find('.');
    return point == std::string_view::npos ? "0" : std::string(text.substr(point + 1));
}

struct Quotient {
    std::string whole;
    std::string fraction;
};

// The whole number that the shortest decimal reading back as value stands for, in digits:
// 3.3e24 is 33 and 23 zeros, not the 3299999999999999848271872 that the double holds.
std::string shortestWholeDigits(double value) {
    std::string full = NumberText::shortestScientific(std::fabs(value));
    std::string_view text(full);
    size_t e = text.find('e');
    int exponent = 0;
    NumberText::parse(text.substr(e + 1 + (text[e + 1] == '+')), exponent);
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    // Whole values only come here, so the exponent covers every digit.
    digits.resize(static_cast<size_t>(std::max(exponent, 0)) + 1, '0');
    return digits;
}

// value / 10^places, cut off: the digits of the shortest decimal, moved past the point.
Quotient shiftDigits(double value, size_t places) {
    std::string digits = shortestWholeDigits(value);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string fraction = digits.substr(digits.size() - places);
    return {(value < 0 ? "-" : "") + digits.substr(0, digits.size() - places),
            fraction.empty() ? "0" : fraction};
}

// The decimal places of a power of ten, or none for another divisor.
std::optional<size_t> powerOfTen(double divide) {
    if (!(divide >= 1) || std::trunc(divide) != divide) return {};
    std::string digits = shortestWholeDigits(divide);
    if (digits[0] != '1' || digits.find_first_not_of('0', 1) != std::string::npos) return {};
    return digits.size() - 1;
}

// The whole part and the digits after the point of rounded / divide.
Quotient divideDigits(double rounded, double divide) {
    // Below 2^53 every whole number is exact, and so is the remainder.
    if (std::fabs(rounded) < 0x1p53) {
        double r = std::fmod(rounded, divide);
        return {fixedText((rounded - r) / divide, 0), fractionDigits(fixedText(r / divide))};
    }
    // Past it the decimal a double stands for is its shortest form (3.3e24 is 3,3Sp, not
    // 3,2Sp); dividing that by a power of ten is a shift, so nothing rounds up past a bound.
    if (std::optional<size_t> places = powerOfTen(divide)) return shiftDigits(rounded, *places);
    double q = rounded / divide;
    return {fixedText(std::trunc(q), 0), fractionDigits(fixedText(q - std::trunc(q)))};
}

// last * 1000^steps as the double nearest the exact product, so that 10^33 is a bound of its
// own and not 1000 of the unit below it.
double thousandsAbove(double last, size_t steps) {
    std::string text = fixedText(last);
    for (size_t i = 0; i < steps; ++i)
        text += "000";
    double value = 0;
    NumberText::parse(text, value);
    return value;
}

// The usual case in whole numbers, with the texts the general way below gives: a whole
// divisor, a value whose every whole number is exact, no digit or one. The digit after the
// point of the shortest decimal of r / divide is the first decimal of the exact quotient,
// 10 * r / divide cut off: with a divisor this small the exact quotient lies further from the
// next tenth than the shortest decimal may lie from it. Empty when the case is another.
std::optional<std::string> wholeShortForm(double rounded, double divide, double length,
                                          std::string_view format, std::string_view spacing) {
    constexpr double kLargestDivide = 1e12;
    const bool oneDigit = length >= 1 && length <= 9 && std::trunc(length) == length;
    if (!(rounded >= 0 && rounded < 0x1p53 && divide >= 1 && divide <= kLargestDivide &&
          std::trunc(divide) == divide && (length == 0 || oneDigit)))
        return std::nullopt;
    const auto value = static_cast<uint64_t>(rounded), by = static_cast<uint64_t>(divide);
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, value / by).ptr;
    std::string text;
    text.reserve(static_cast<size_t>(end - digits) + spacing.size() + 1 + format.size());
    text.append(digits, end).append(spacing);
    if (oneDigit) text += static_cast<char>('0' + value % by * 10 / by);
    return text.append(format);
}

// The shown digits are cut off, never rounded. Their count is the width of the decimal text
// of length, kept within the digits that exist.
std::string shortForm(double rounded, double divide, double length, std::string_view format,
                      std::string_view spacing) {
    if (std::optional<std::string> text = wholeShortForm(rounded, divide, length, format, spacing))
        return std::move(*text);
    Quotient q = divideDigits(rounded, divide);
    std::string text = q.whole + std::string(spacing);
    if (length != 0) {
        int count = Int::clamp(static_cast<int32_t>(String::text(length).size()), 1,
                               static_cast<int32_t>(q.fraction.size()));
        text += q.fraction.substr(0, static_cast<size_t>(count));
    }
    return text + std::string(format);
}

// One whole digit, one cut-off digit and the power of ten: "1,2e+36", read from the shortest
// form like the huge quotients above.
std::string scientific(double rounded, std::string_view spacing) {
    std::string full = NumberText::shortestScientific(rounded);
    std::string_view text(full);
    std::string_view mantissa = text.substr(0, text.find('e'));
    return std::string(mantissa.substr(0, mantissa.find('.'))) + std::string(spacing) +
           fractionDigits(mantissa).substr(0, 1) + std::string(text.substr(mantissa.size()));
}

} // namespace

std::string String::toCurrency(double value, std::span<const CurrencyFormatter> formats) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
    double rounded = std::round(value);
    if (formats.empty()) return fixedText(rounded, 0);

    for (const CurrencyFormatter& row : formats)
        if (row.value > rounded)
            return shortForm(rounded, row.divide, row.length, row.format, row.spacing);

    const CurrencyFormatter& last = formats.back();
    for (size_t i = 0; i < extraSuffixes.size(); ++i) {
        if (thousandsAbove(last.divide, i + 2) > rounded)
            return shortForm(rounded, thousandsAbove(last.divide, i + 1), last.length,
                             extraSuffixes[i], last.spacing);
    }
    return scientific(rounded, last.spacing);
}

} // namespace Wenlo
