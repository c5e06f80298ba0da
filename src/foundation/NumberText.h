#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace Wenlo {

// Number texts that come out byte for byte the same on every toolchain: the browser's C++
// library has no floating-point to_chars/from_chars, so floats go through fmt and fast_float.
class NumberText {
  public:
    // The shortest text that reads back as value, in fixed or scientific notation, whichever
    // is shorter (fixed on a tie): "0.5", "1e+10", "-2.25".
    static std::string shortest(double value);
    static std::string shortest(float value);
    // The shortest fixed-notation text that reads back as value ("0.05", "12").
    static std::string shortestFixed(double value);
    // value rounded to the given number of decimals ("3.14", "12").
    static std::string fixed(double value, int decimals);
    // The shortest digits that read back as value, in scientific notation ("3.3e+24", "0e+00").
    static std::string shortestScientific(double value);
    // One digit, the given number of decimals and the power of ten ("1.25e+36").
    static std::string scientific(double value, int decimals);

    // The whole of text as a number; false when text holds anything else or it overflows.
    template <class T> static bool parse(std::string_view text, T& out) {
        if constexpr (std::is_floating_point_v<T>) {
            return parseFloat(text, out);
        } else {
            const char* end = text.data() + text.size();
            auto [ptr, error] = std::from_chars(text.data(), end, out);
            return error == std::errc() && ptr == end;
        }
    }

  private:
    static bool parseFloat(std::string_view text, double& out);
    static bool parseFloat(std::string_view text, float& out);
};

} // namespace Wenlo
