/*
 * Runs the shop's free gift twice through scripts, once watched to its end and once closed early,
 * and compares the states printed along the way. Both games start without seeded cats, so an empty
 * catDatas means that nothing has been paid. The open list tells which of the video and the shop
 * is showing, and the ads record tells how far the video's loading has come.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/ScriptedProgram.h"

namespace {

using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::Not;
using TestSupport::ScriptedProgram;

// Gives the names of the open panels. The state must hold both keys, since operator[] on a const
// Json does not add a missing one.
Json Open(const Json& state) {
    return state["ui"]["open"];
}

// The shop's free gift played through the real program: the video overlay, its countdown, the
// reward and the next load, as a script sees them.
TEST(FreeGiftScript, PlaysAVideoPaysASurpriseBoxClosesTheShopAndLoadsTheNext) {
    ScriptedProgram program;
    auto run = program.Run("seconds 1.2\n"
                           "click ShopButton\n"
                           "click FreeGiftButton\n"
                           "frames 2\n"
                           "controls\n"
                           "state\n"
                           "seconds 3.2\n"
                           "state\n"
                           "click AdVideoClose\n"
                           "frames 2\n"
                           "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_THAT(run.lines[0]["controls"], Contains("AdVideoClose"));

    // The controls command printed lines[0], so the three states start at index 1.
    const Json& playing = run.lines[1];
    EXPECT_THAT(Open(playing), Contains("AdVideo"));
    EXPECT_THAT(Open(playing), Contains("ShopPanel"));
    EXPECT_EQ(playing["ads"]["rewardVideo"], (Json{{"state", "showing"}, {"loads", 1}}));
    EXPECT_EQ(playing["records"]["GameData"]["catDatas"], Json::array());

    EXPECT_TRUE(playing["paused"]) << "the video puts the game in the background";

    const Json& ended = run.lines[2];
    // The script lets 3.2 seconds pass between these two states, yet the frame number must not
    // move: the video's countdown runs on time that the game does not count.
    EXPECT_EQ(ended["frame"], playing["frame"]) << "no game frame runs under the video";
    EXPECT_EQ(ended["records"]["GameData"]["catDatas"], Json::array()) << "paid under the video";
    EXPECT_THAT(Open(ended), Contains("AdVideo")) << "the video waits to be closed";

    const Json& closed = run.lines[3];
    EXPECT_FALSE(closed["paused"]);
    EXPECT_THAT(Open(closed), Not(Contains("AdVideo")));
    EXPECT_THAT(Open(closed), Not(Contains("ShopPanel")));
    // Loads went from 1 to 2, so the close has begun the next load; two frames later it is still
    // under way.
    EXPECT_EQ(closed["ads"]["rewardVideo"], (Json{{"state", "loading"}, {"loads", 2}}));
    // The whole array is compared, so a second box would fail as well as none. The gift is a
    // closed surprise box of kind 0 on space 0 of the empty board.
    EXPECT_EQ(
        closed["records"]["GameData"]["catDatas"],
        Json::array({{{"mapId", 0}, {"catId", 0}, {"isUnboxed", false}, {"isSupriseBox", true}}}))
        << "paid once, after the close";
}

// Esc under the video presses the video's close, not the shop's under it: closed early, it
// pays nothing and the shop is still there.
TEST(FreeGiftScript, EscUnderTheVideoClosesTheVideoAndNotTheShop) {
    ScriptedProgram program;
    // Only one second passes before Escape, against 3.2 in the test above, so the video has not
    // run to its end.
    auto run = program.Run("seconds 1.2\n"
                           "click ShopButton\n"
                           "click FreeGiftButton\n"
                           "seconds 1\n"
                           "key s\n"
                           "key Escape\n"
                           "frames 1\n"
                           "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 1u);
    const Json& closed = run.lines[0];
    EXPECT_FALSE(closed["paused"]);
    EXPECT_THAT(Open(closed), Not(Contains("AdVideo")));
    // A paid close shuts the shop too, so the open shop shows that Escape reached the video alone
    // and that no reward followed.
    EXPECT_THAT(Open(closed), Contains("ShopPanel"));
    EXPECT_EQ(closed["records"]["GameData"]["catDatas"], Json::array());
}

} // namespace
