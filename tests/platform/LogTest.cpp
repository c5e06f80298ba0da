#include <gtest/gtest.h>

#include "platform/Log.h"

TEST(Log, TerminalFormTurnsColourTagsIntoAnsi) {
    EXPECT_EQ(Engine::Debug::ToTerminal("<color=#0000ffff>Pool Initialized</color>"),
              "\x1b[38;2;0;0;255mPool Initialized\x1b[0m");
    EXPECT_EQ(Engine::Debug::ToTerminal("<color=#zz>x"), "<color=#zz>x");
}

TEST(Log, CountsWrittenLinesAlsoWhenOlderOnesAreDropped) {
    Engine::Debug::Clear();
    Engine::Debug::SetCapacity(4);
    for (int i = 0; i < 9; ++i)
        Engine::Debug::Log("line " + std::to_string(i));
    EXPECT_EQ(Engine::Debug::Written(), 9u);
    ASSERT_LT(Engine::Debug::Entries().size(), 9u);
    EXPECT_EQ(Engine::Debug::Entries().back().text, "line 8");
    Engine::Debug::Clear();
    EXPECT_EQ(Engine::Debug::Written(), 0u);
    Engine::Debug::SetCapacity(0);
}
