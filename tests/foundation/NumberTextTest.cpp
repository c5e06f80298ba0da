/*
 * Compares the number formatter with std::to_chars, text by text, first on hand-picked edge values
 * and then on random bit patterns. Both sides get the same value, form and precision, so one
 * differing byte fails the test. The parser is held to literal expectations and to a round trip,
 * where the shortest text of a random finite double must read back as an equal value. The random
 * generators have fixed seeds, so a failing index names the same value on each run.
 */
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "foundation/NumberText.h"

using Wenlo::NumberText;

namespace {

// The texts must stay byte for byte those of the host's C++ library, which wrote every save
// and log line so far; the browser build has no floating-point to_chars to fall back on.
template <class T> std::string LibraryText(T value) {
    // The longest texts here are about 326 characters (5e-324 in fixed form is "0." and 324
    // digits), so 512 leaves room. to_chars writes no closing zero, so the string is built from
    // the end pointer it returns.
    char buffer[512];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}
// A negative precision picks the overload that gives the shortest text. Zero can't stand for
// "none", since it is a real request: 0.5 with 0 decimals is "0".
std::string LibraryText(double value, std::chars_format format, int precision = -1) {
    char buffer[512];
    auto end = precision < 0
                   ? std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr
                   : std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr;
    return std::string(buffer, end);
}

// Any double at all, from a random bit pattern: every exponent, subnormals, infinities, NaNs.
template <class T, class Bits> T FromBits(Bits bits) {
    T value;
    // Copies the representation, where a cast would convert the number. Bits must be as wide as T:
    // uint64_t for double, uint32_t for float.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Values where fixed and scientific forms trade places, ties, exact large integers,
// the extremes and the signs.
const double doubleCases[] = {0.0,
                              -0.0,
                              1.0,
                              0.5,
                              -2.25,
                              0.1,
                              0.0001,
                              0.001,
                              1e10,
                              123456.0,
                              1234567.0,
                              1e15,
                              1e16,
                              1e21,
                              1e22,
                              1e23,
                              1.2345678901234568e20,
                              9007199254740993.0,
                              5e-324,
                              2.2250738585072014e-308,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(),
                              -std::numeric_limits<double>::quiet_NaN()};

TEST(NumberText, ShortestMatchesTheLibraryOnEdgeValues) {
    for (double v : doubleCases) {
        EXPECT_EQ(NumberText::shortest(v), LibraryText(v)) << v;
        EXPECT_EQ(NumberText::shortestFixed(v), LibraryText(v, std::chars_format::fixed)) << v;
        EXPECT_EQ(NumberText::shortestScientific(v), LibraryText(v, std::chars_format::scientific))
            << v;
        // With one decimal -2.25 is an exact tie, and with none 0.5 is, so these precisions also
        // test how ties round.
        for (int decimals : {0, 1, 2, 14})
            EXPECT_EQ(NumberText::fixed(v, decimals),
                      LibraryText(v, std::chars_format::fixed, decimals))
                << v << " " << decimals;
        EXPECT_EQ(NumberText::scientific(v, 14), LibraryText(v, std::chars_format::scientific, 14))
            << v;
    }
    // Floats need their own shortest text: 0.1f is "0.1", but widened to double the same value is
    // 0.10000000149011612.
    for (float v : {0.1f, 1e10f, 0.0001f, 3.4028235e38f, 1e-45f, 16777216.0f, 1.5f, -0.0f})
        EXPECT_EQ(NumberText::shortest(v), LibraryText(v)) << v;
}

// Random bit patterns reach every exponent, and random small decimals the texts players see.
TEST(NumberText, ShortestMatchesTheLibraryOnRandomValues) {
    std::mt19937_64 random(19);
    for (int i = 0; i < 50000; ++i) {
        uint64_t bits = random();
        double d = FromBits<double>(bits);
        // The upper half of the same draw serves as the float's bit pattern.
        float f = FromBits<float>(static_cast<uint32_t>(bits >> 32));
        // Thousandths from 0 to 999.999: a draw ending in 012345 gives 12.345, which the
        // two-decimal form below has to round.
        double decimal = static_cast<double>(random() % 1000000) / 1000.0;
        ASSERT_EQ(NumberText::shortest(d), LibraryText(d)) << i;
        ASSERT_EQ(NumberText::shortestScientific(d), LibraryText(d, std::chars_format::scientific))
            << i;
        ASSERT_EQ(NumberText::shortest(f), LibraryText(f)) << i;
        ASSERT_EQ(NumberText::shortest(decimal), LibraryText(decimal)) << i;
        ASSERT_EQ(NumberText::fixed(decimal, 2), LibraryText(decimal, std::chars_format::fixed, 2))
            << i;
        // Keeps the fixed texts short, as a large double would take up to 309 digits. A NaN
        // compares false here, so it is left out together with the infinities.
        if (std::fabs(d) < 1e30) {
            ASSERT_EQ(NumberText::shortestFixed(d), LibraryText(d, std::chars_format::fixed)) << i;
        }
    }
}

TEST(NumberText, ParsesWholeTextsOnly) {
    struct Case {
        const char* text;
        bool ok;
        double value;
        const char* why;
    };
    const Case cases[] = {
        {"1.5", true, 1.5, "plain"},
        {"-2e3", true, -2000, "exponent"},
        {"0.1", true, 0.1, "nearest double"},
        {"inf", true, INFINITY, "written infinity"},
        {"1e999", false, 0, "overflow is an error, not infinity"},
        {"+1", false, 0, "no leading plus, as the C++ library"},
        {"1.5x", false, 0, "trailing junk"},
        {"", false, 0, "empty"},
        {" 1", false, 0, "leading blank"},
    };
    for (const Case& c : cases) {
        double value = 0;
        EXPECT_EQ(NumberText::parse(c.text, value), c.ok) << c.why;
        // A refused text has no value to compare; its 0 in the table is a filler.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.why;
        }
    }
    float f = 0;
    EXPECT_TRUE(NumberText::parse("0.1", f));
    EXPECT_EQ(f, 0.1f);
    int64_t n = 0;
    EXPECT_TRUE(NumberText::parse("-42", n));
    EXPECT_EQ(n, -42);
    // An integer must use up the whole text, and ".0" would be left over.
    EXPECT_FALSE(NumberText::parse("42.0", n));
    uint32_t u = 7;
    // 4294967296 is 2^32, one more than uint32_t holds. The 7 must survive, as a failed parse
    // leaves its target alone.
    EXPECT_FALSE(NumberText::parse("4294967296", u));
    EXPECT_EQ(u, 7u);
}

TEST(NumberText, ShortestTextsReadBackExactly) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        double d = FromBits<double>(random());
        // A NaN never equals itself, so the comparison below would fail even after a correct round
        // trip.
        if (!std::isfinite(d)) continue;
        double back = 0;
        ASSERT_TRUE(NumberText::parse(NumberText::shortest(d), back));
        ASSERT_EQ(back, d);
    }
}

} // namespace
