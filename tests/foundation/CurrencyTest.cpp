/*
 * Pins how String::toCurrency turns a double into a short coin text: round to a whole number, pick
 * a table row, divide by its unit, then cut the digits after the point. The parameterised cases
 * and the loop over unit bounds share coinRows, while later tests copy or build rows to vary
 * digits and separator. Values past the last row go on through further suffixes and then exponent
 * form, and without rows the text is just the whole number.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/CurrencyFormatter.h"
#include "foundation/String.h"

using Wenlo::CurrencyFormatter;
using Wenlo::String;

namespace {

// The coin table of the main screen.
const std::vector<CurrencyFormatter> coinRows{
    {1e3, 1, "", 1, ","},
    {1e6, 1e3, "K", 1, ","},
    {1e9, 1e6, "M", 1, ","},
    {1e12, 1e9, "B", 1, ","},
};

struct Case {
    double value;
    const char* text;
};

// googletest finds this overload through the namespace of Case and prints a failing case as value
// and expected text instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << String::text(c.value) << " is " << c.text;
}

class CoinTable : public testing::TestWithParam<Case> {};

TEST_P(CoinTable, ShowsShortForm) {
    EXPECT_EQ(String::toCurrency(GetParam().value, coinRows), GetParam().text);
}

// Rounding to a whole number comes before the row is chosen: 999.4 becomes 999 and stays in the
// first row, while 999.5 becomes 1000 and moves to K. The digit after the point is cut, not
// rounded, so 1999 / 1000 = 1.999 shows 1,9K and 999999 does not turn into 1000,0K.
INSTANTIATE_TEST_SUITE_P(Rows, CoinTable,
                         testing::Values(Case{0, "0,0"}, Case{0.4, "0,0"}, Case{0.5, "1,0"},
                                         Case{999, "999,0"}, Case{999.4, "999,0"},
                                         Case{999.5, "1,0K"}, Case{1000, "1,0K"},
                                         Case{1001, "1,0K"}, Case{1050, "1,0K"}, Case{1099, "1,0K"},
                                         Case{1999, "1,9K"}, Case{12500, "12,5K"},
                                         Case{999999, "999,9K"}, Case{1e6, "1,0M"},
                                         Case{12.5e6, "12,5M"}, Case{999999999999.0, "999,9B"},
                                         Case{999999999999.4, "999,9B"}));

// Each digit after the point ends where the next tenth of the unit begins.
INSTANTIATE_TEST_SUITE_P(Tenths, CoinTable,
                         testing::Values(Case{1100, "1,1K"}, Case{1199.4, "1,1K"},
                                         Case{1199.5, "1,2K"}, Case{12599999, "12,5M"},
                                         Case{12600000, "12,6M"}, Case{123456789012, "123,4B"},
                                         Case{900000000, "900,0M"}, Case{-0.4, "0,0"}));

INSTANTIATE_TEST_SUITE_P(PastLastRow, CoinTable,
                         testing::Values(Case{999999999999.5, "1,0T"}, Case{1.25e12, "1,2T"},
                                         Case{999999999999999.0, "999,9T"}, Case{1e15, "1,0Qa"},
                                         Case{4.56e18, "4,5Qi"}, Case{7e21, "7,0Sx"},
                                         Case{3.3e24, "3,3Sp"}, Case{1e27, "1,0Oc"},
                                         Case{2e30, "2,0No"}, Case{4.56e34, "45,6Dc"},
                                         Case{2.1e22, "21,0Sx"}, Case{1e36, "1,0e+36"},
                                         Case{1.23e36, "1,2e+36"}, Case{9.99e40, "9,9e+40"},
                                         Case{std::numeric_limits<double>::max(), "1,7e+308"}));

INSTANTIATE_TEST_SUITE_P(NotNumbers, CoinTable,
                         testing::Values(Case{std::numeric_limits<double>::infinity(), "Inf"},
                                         Case{std::numeric_limits<double>::quiet_NaN(), "NaN"}));

// Each unit past the table starts exactly at its power of ten: the bound shows 1,0 of the new
// unit and the last double below it 999,9 of the unit before, however far the double lies
// from the decimal power. Below 2^53 the last double that still rounds below the bound.
struct RangeEnd {
    double bound;
    double below;
    const char* atBound;
    const char* justBelow;
};

// Steps one double toward zero. For 1e12 and 1e15 the table starts from half below the bound,
// since 999999999999.5 already rounds to 1e12; from 1e18 up doubles have no fraction, so the bound
// itself is the start.
double Below(double bound) {
    return std::nextafter(bound, 0.0);
}

const RangeEnd rangeEnds[] = {
    {1e12, Below(999999999999.5), "1,0T", "999,9B"},
    {1e15, Below(999999999999999.5), "1,0Qa", "999,9T"},
    {1e18, Below(1e18), "1,0Qi", "999,9Qa"},
    {1e21, Below(1e21), "1,0Sx", "999,9Qi"},
    {1e24, Below(1e24), "1,0Sp", "999,9Sx"},
    {1e27, Below(1e27), "1,0Oc", "999,9Sp"},
    {1e30, Below(1e30), "1,0No", "999,9Oc"},
    {1e33, Below(1e33), "1,0Dc", "999,9No"},
    {1e36, Below(1e36), "1,0e+36", "999,9Dc"},
};

TEST(Currency, EachUnitPastTheTableStartsAtItsPowerOfTen) {
    for (const RangeEnd& end : rangeEnds) {
        // The two checks below serve all the bounds, so the trace tells which bound failed.
        SCOPED_TRACE(String::text(end.bound));
        EXPECT_EQ(String::toCurrency(end.bound, coinRows), end.atBound);
        EXPECT_EQ(String::toCurrency(end.below, coinRows), end.justBelow);
    }
}

TEST(Currency, RowWithoutDigitsKeepsSeparator) {
    std::vector<CurrencyFormatter> rows = coinRows;
    for (CurrencyFormatter& row : rows)
        row.length = 0;
    EXPECT_EQ(String::toCurrency(7, rows), "7,");
    EXPECT_EQ(String::toCurrency(12500, rows), "12,K");
    // Rows past the end take the last row's digits and separator.
    EXPECT_EQ(String::toCurrency(2.5e12, rows), "2,T");
}

TEST(Currency, DigitCountFollowsWidthOfLength) {
    // The number of digits shown follows how many decimal digits length has, not its value: 10
    // allows two, 9 allows one. 12.345 is cut to 12.34, and a trailing zero is dropped, but one
    // digit stays, as 12.0K shows.
    std::vector<CurrencyFormatter> rows{{1e6, 1e3, "K", 10, "."}, {1e9, 1e6, "M", 9, "."}};
    EXPECT_EQ(String::toCurrency(12345, rows), "12.34K");
    EXPECT_EQ(String::toCurrency(12300, rows), "12.3K");
    EXPECT_EQ(String::toCurrency(12000, rows), "12.0K");
    EXPECT_EQ(String::toCurrency(1234567, rows), "1.2M");
}

TEST(Currency, PastTheTableUsesLastRowSeparator) {
    std::vector<CurrencyFormatter> rows{{1e3, 1, "", 1, "."}};
    // Suffixes count from the last row's bound, not from 1e12: 1500 / 1e3 = 1.5 takes the first
    // one, T. After eight suffixes, at 1e3 * 1e24 = 1e27, exponent form begins.
    EXPECT_EQ(String::toCurrency(1500, rows), "1.5T");
    EXPECT_EQ(String::toCurrency(2.5e27, rows), "2.5e+27");
}

TEST(Currency, WithoutRowsGivesRoundedWholeNumber) {
    // The half goes up: 12.5 gives 13, where rounding to even would give 12.
    EXPECT_EQ(String::toCurrency(12.5, {}), "13");
    EXPECT_EQ(String::toCurrency(1234567.4, {}), "1234567");
    EXPECT_EQ(String::toCurrency(std::nan(""), {}), "NaN");
}

} // namespace
