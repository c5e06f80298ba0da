#include <gtest/gtest.h>

#include "platform/Log.h"

TEST(Log, TerminalFormTurnsColourTagsIntoAnsi) {
    EXPECT_EQ(Engine::Debug::ToTerminal("<color=#0000ffff>Pool Initialized</color>"),
              "\x1b[38;2;0;0;255mPool Initialized\x1b[0m");
    EXPECT_EQ(Engine::Debug::ToTerminal("<color=#zz>x"), "<color=#zz>x");
}
