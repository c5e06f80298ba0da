#pragma once

#include <string>

namespace Wenlo {

// One row of the short number form: values strictly below `value` are shown as a count of
// `divide`, with `length` digits after `spacing` and the suffix `format`.
struct CurrencyFormatter {
    double divide = 1;
    double value = 0;
    double length = 0;
    std::string format;
    std::string spacing;

    CurrencyFormatter() = default;
    // Note the argument order (bound first) differs from the field order.
    CurrencyFormatter(double value, double divide, std::string format, int leng,
                      std::string spacing)
        : divide(divide), value(value), length(static_cast<double>(leng)),
          format(std::move(format)), spacing(std::move(spacing)) {}
};

} // namespace Wenlo
