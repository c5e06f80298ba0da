/*
 * Calls ParseCommandLine directly with an argument list and the data folder the environment gives,
 * null for none. An accepted line leaves error empty and its values in options; a refused one puts
 * a message in error. The upper limit of each number is tried from both sides: the limit itself
 * passes, a value past it fails.
 */
#include <gtest/gtest.h>

#include "tools/CommandLine.h"

namespace {

TEST(CommandLine, ReadsEveryOption) {
    auto r = ParseCommandLine(
        {"--headless", "--frames", "30", "--data-dir", "/tmp/d", "--assets", "/a", "--seed", "7"},
        nullptr);
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.assets, "/a");
    EXPECT_EQ(r.options.seed, 7u);
}

// Without the flag the environment's folder is used; with both, the flag's.
TEST(CommandLine, DataDirFlagWinsOverTheEnvironment) {
    EXPECT_EQ(ParseCommandLine({}, "/env").options.dataDir, "/env");
    EXPECT_EQ(ParseCommandLine({"--data-dir", "/flag"}, "/env").options.dataDir, "/flag");
}

struct BadNumber {
    std::vector<std::string> args;
    const char* error;
};

TEST(CommandLine, NumbersOutsideTheirRangeNameTheRange) {
    // Messages are compared whole, so a change of wording or limits has to be made here too.
    // 31536000 seconds are 365 days of 86400; floats of that size lie 2 apart, so 31536000.01 can
    // be told from the limit in double precision but not in float.
    const BadNumber bad[] = {
        // Past a 32-bit count the frames were cut off and 2147483648 ran none.
        {{"--headless", "--frames", "2147483648"},
         "purrmerge: bad value for --frames: '2147483648' (a whole number from 0 to 2147483647) "
         "(see --help)"},
        {{"--headless", "--frames", "-1"},
         "purrmerge: bad value for --frames: '-1' (a whole number from 0 to 2147483647) (see "
         "--help)"},
        // A run that never ends.
        {{"--headless", "--seconds", "3.5e38"},
         "purrmerge: bad value for --seconds: '3.5e38' (from 0 to 31536000) (see --help)"},
        {{"--headless", "--seconds", "31536000.01"},
         "purrmerge: bad value for --seconds: '31536000.01' (from 0 to 31536000) (see --help)"},
        {{"--seed", "4294967296"},
         "purrmerge: bad value for --seed: '4294967296' (a whole number from 0 to 4294967295) "
         "(see --help)"},
    };
    for (const BadNumber& c : bad) {
        EXPECT_EQ(ParseCommandLine(c.args, nullptr).error, c.error) << c.args.back();
    }
}

TEST(CommandLine, TheEndsOfEachRangeAreTaken) {
    auto frames = ParseCommandLine({"--headless", "--frames", "2147483647"}, nullptr);
    EXPECT_EQ(frames.error, "");
    EXPECT_EQ(frames.options.frames, 2147483647);
    auto seconds = ParseCommandLine({"--headless", "--seconds", "31536000"}, nullptr);
    EXPECT_EQ(seconds.error, "");
    EXPECT_EQ(seconds.options.seconds, 31536000.0);
    EXPECT_EQ(ParseCommandLine({"--seed", "4294967295"}, nullptr).options.seed, 4294967295u);
}

TEST(CommandLine, BadCommandLinesGiveOneLine) {
    // Well-formed options can still be refused together: --frames without --headless, --headless
    // without a length, and --frames along with --seconds.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--headless", "--frames"},
        {"--headless", "--frames", "-3"},
        {"--headless", "--frames", "3x"},
        {"--headless", "--seconds", "nan"},
        {"--seed", "-1"},
        {"--frames", "3"},
        {"--headless", "--frames", "3", "--seconds", "1"},
        {"--data-dir"},
        {"--headless"},
    };
    for (const auto& args : bad) {
        // args[0] labels a failure, so each row needs at least one argument.
        auto r = ParseCommandLine(args, nullptr);
        EXPECT_NE(r.error, "") << args[0];
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

} // namespace
