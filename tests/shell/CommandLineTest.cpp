/*
 * Passes argument lists straight to the parser and reads back the options and the error text,
 * which is empty when the line is accepted. The second argument is the data folder from the
 * environment, null for none.
 */
#include <gtest/gtest.h>

#include "shell/CommandLine.h"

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

TEST(CommandLine, DataDirFlagWinsOverTheEnvironment) {
    EXPECT_EQ(ParseCommandLine({}, "/env").options.dataDir, "/env");
    EXPECT_EQ(ParseCommandLine({"--data-dir", "/flag"}, "/env").options.dataDir, "/flag");
}

TEST(CommandLine, BadCommandLinesGiveOneLine) {
    // Besides malformed values, these cover combinations: a frame count needs the headless mode,
    // and that mode needs exactly one of frames or seconds.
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
        auto r = ParseCommandLine(args, nullptr);
        EXPECT_NE(r.error, "") << args[0];
        // Not even a closing line break is allowed.
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

} // namespace
