#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/NumberText.h"
#include "platform/Color.h"

namespace Wenlo {

struct CurrencyFormatter;

// Small text helpers shared by the library: composite formatting, colour tags for log lines,
// prefix/suffix wrapping and the short number form of coin amounts.
class String {
  public:
    // The platform's default text form of a value: integers in plain decimal, floats in their
    // shortest round-trip form ("1", "0.5", "-2.25").
    template <class T> static std::string text(const T& value);

    // Every "{0}" replaced by the text form of the argument.
    template <class T> static std::string format(std::string_view input, const T& result) {
        return formatTexts(input, {text(result)});
    }
    // "{0}", "{1}", ... replaced by the text forms of the arguments of that number.
    template <class... T> static std::string format(std::string_view input, const T&... results) {
        return formatTexts(input, {text(results)...});
    }
    static std::string formatTexts(std::string_view input, const std::vector<std::string>& args);

    // "<color=#rrggbbaa>text</color>".
    static std::string color(std::string_view stringInput, const Engine::Color& color);
    static std::string color(std::string_view value, const Engine::Color32& color);
    static std::string color(std::string_view value, std::string_view color);

    static std::string insert(std::string_view value, std::string_view before,
                              std::string_view after);
    static std::string insertBefore(std::string_view value, std::string_view insertor);
    static std::string insertAfter(std::string_view value, std::string_view insertor);
    static std::string endline(std::string_view value);

    // value (0..255) as two lowercase hex digits, written in front of result.
    static std::string toHex(int value, std::string_view result);
    // The hex digits of value; 0 gives "00" when doubleZero is set, else "0".
    static std::string getHexString(int value, bool doubleZero);

    // The short form of a coin amount under the rows of formats ("12,5M").
    static std::string toCurrency(double value, std::span<const CurrencyFormatter> formats);
};

template <class T> std::string String::text(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<T>) {
        return NumberText::shortest(value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return value.ToString();
    }
}

} // namespace Wenlo
