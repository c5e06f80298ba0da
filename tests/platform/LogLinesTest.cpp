/*
 * Runs scripts of adding, limiting and clearing against the log's line store and against a plain
 * deque that does the same in the simplest way. After each step the two must agree in size and
 * content, whichever way the lines are read. The scripts at the end choose the orders of steps in
 * which a ring could lose its place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "platform/LogLines.h"

namespace {

// One step of a script: add that many lines, or set a limit (keeping the newest), or clear.
struct Step {
    // For Limit a count of 0 means no limit; for Clear the count is not read.
    enum Kind { Add, Limit, Clear } kind;
    size_t count;
};

struct Script {
    // Also becomes the test's name, so it must be unique and made of characters GoogleTest accepts
    // there, such as letters and digits.
    const char* name;
    std::vector<Step> steps;
};

class LogLinesKeepTheNewestInOrder : public ::testing::TestWithParam<Script> {};

// The lines must read as the newest ones within the limit, oldest first, by index, by
// iterator and from the back, after every step: the ring wraps, grows, shrinks and starts over.
TEST_P(LogLinesKeepTheNewestInOrder, AsAListOfTheNewestLinesWould) {
    Engine::LogLines lines;
    std::deque<std::string> model;
    size_t limit = 0;
    // Keeps counting through a clear, so no text occurs twice in a script. The check that the
    // newest line is found exactly once depends on this.
    int written = 0;
    for (const Step& step : GetParam().steps) {
        if (step.kind == Step::Add)
            for (size_t i = 0; i < step.count; ++i) {
                const std::string text = "line " + std::to_string(written++);
                lines.Add(limit).text.assign(text);
                model.push_back(text);
                if (limit != 0 && model.size() > limit) model.pop_front();
            }
        if (step.kind == Step::Limit) {
            limit = step.count;
            lines.Keep(limit);
            while (limit != 0 && model.size() > limit)
                model.pop_front();
        }
        if (step.kind == Step::Clear) {
            lines.Clear();
            model.clear();
        }
        // A wrong size ends the test here, before the loop below indexes lines by the model's
        // size.
        ASSERT_EQ(lines.size(), model.size());
        ASSERT_EQ(lines.empty(), model.empty());
        std::vector<std::string> iterated;
        for (const Engine::LogEntry& entry : lines)
            iterated.push_back(entry.text);
        EXPECT_EQ(iterated, std::vector<std::string>(model.begin(), model.end()));
        for (size_t i = 0; i < model.size(); ++i)
            EXPECT_EQ(lines[i].text, model[i]);
        if (!model.empty()) {
            EXPECT_EQ(lines.back().text, model.back());
            EXPECT_EQ(lines.front().text, model.front());
            EXPECT_EQ(
                std::count_if(lines.begin(), lines.end(),
                              [&](const Engine::LogEntry& e) { return e.text == model.back(); }),
                1);
            EXPECT_EQ((lines.end() - 1)->text, model.back());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, LogLinesKeepTheNewestInOrder,
    ::testing::Values(Script{"Unlimited", {{Step::Add, 7}}},
                      Script{"FillsUpToTheLimit", {{Step::Limit, 4}, {Step::Add, 4}}},
                      Script{"WrapsMoreThanOnce", {{Step::Limit, 3}, {Step::Add, 11}}},
                      Script{"LimitSetOnALongerList",
                             {{Step::Add, 9}, {Step::Limit, 4}, {Step::Add, 6}}},
                      Script{"LimitRaisedAfterWrapping",
                             {{Step::Limit, 3}, {Step::Add, 5}, {Step::Limit, 6}, {Step::Add, 5}}},
                      Script{"LimitLiftedAfterWrapping",
                             {{Step::Limit, 3}, {Step::Add, 5}, {Step::Limit, 0}, {Step::Add, 4}}},
                      Script{"LimitLoweredAfterWrapping",
                             {{Step::Limit, 5}, {Step::Add, 8}, {Step::Limit, 2}, {Step::Add, 3}}},
                      Script{"ClearedWhileWrapped",
                             {{Step::Limit, 3},
                              {Step::Add, 5},
                              {Step::Clear, 0},
                              {Step::Add, 2},
                              {Step::Limit, 0},
                              {Step::Add, 4}}}),
    [](const ::testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });

} // namespace
