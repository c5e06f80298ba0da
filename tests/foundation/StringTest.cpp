/*
 * Checks that String::color wraps text in a color tag with eight lowercase hex digits, in the
 * order red, green, blue, alpha.
 */
#include <gtest/gtest.h>

#include "foundation/String.h"
#include "platform/Color.h"

using Wenlo::String;

namespace {

TEST(StringColor, FloatChannelsBecomeEightHexDigits) {
    EXPECT_EQ(String::color("Pool Initialized", Engine::Colors::blue),
              "<color=#0000ffff>Pool Initialized</color>");
    // 0.5 * 255 = 127.5 goes to the even neighbour 128.
    EXPECT_EQ(String::color("x", Engine::Color(0.5f, 0.0f, 1.0f / 255.0f, 0.0f)),
              "<color=#80000100>x</color>");
}

TEST(StringColor, ByteChannelsArePaddedLowercase) {
    // 171 is ab and 16 is 10, while 1 needs a leading zero to become 01.
    EXPECT_EQ(String::color("x", Engine::Color32{1, 171, 16, 255}), "<color=#01ab10ff>x</color>");
}

} // namespace
