#include <algorithm>
#include <array>
#include <cmath>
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

// The whole part and the digits after the point of rounded / divide.
Quotient divideDigits(double rounded, double divide) {
    // Below 2^53 every whole number is exact, and so is the remainder.
    if (std::fabs(rounded) < 0x1p53) {
        double r = std::fmod(rounded, divide);
        return {fixedText((rounded - r) / divide, 0), fractionDigits(fixedText(r / divide))};
    }
    // Past it a double holds about 15 significant digits; reading the quotient at that
    // precision keeps the noise of huge values out of the cut-off digit (3.3e24 is 3,3Sp).
    double q = rounded / divide;
    int wholeDigits = static_cast<int>(fixedText(std::trunc(q), 0).size());
    std::string text = fixedText(q, std::max(0, 15 - wholeDigits));
    return {text.substr(0, text.find('.')), fractionDigits(text)};
}

// The shown digits are cut off, never rounded. Their count is the width of the decimal text
// of length, kept within the digits that exist.
std::string shortForm(double rounded, double divide, double length, std::string_view format,
                      std::string_view spacing) {
    Quotient q = divideDigits(rounded, divide);
    std::string text = q.whole + std::string(spacing);
    if (length != 0) {
        int count = Int::clamp(static_cast<int32_t>(String::text(length).size()), 1,
                               static_cast<int32_t>(q.fraction.size()));
        text += q.fraction.substr(0, static_cast<size_t>(count));
    }
    return text + std::string(format);
}

// One whole digit, one cut-off digit and the power of ten: "1,2e+36". Read at 15 significant
// digits like the huge quotients above.
std::string scientific(double rounded, std::string_view spacing) {
    std::string full = NumberText::scientific(rounded, 14);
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
    double divide = last.divide;
    for (std::string_view suffix : extraSuffixes) {
        divide *= 1000;
        if (divide * 1000 > rounded)
            return shortForm(rounded, divide, last.length, suffix, last.spacing);
    }
    return scientific(rounded, last.spacing);
}

} // namespace Wenlo
