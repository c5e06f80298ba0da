#pragma once

#include <vector>

#include "foundation/CurrencyFormatter.h"

// The short number form of every coin amount on screen; the main screen, the board and the
// shop all draw with it, so it lives below them.
inline const std::vector<Wenlo::CurrencyFormatter> coinFormatters = {
    {1e3, 1, "", 1, ","},
    {1e6, 1e3, "K", 1, ","},
    {1e9, 1e6, "M", 1, ","},
    {1e12, 1e9, "B", 1, ","},
};
