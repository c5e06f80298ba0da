/*
 * Checks what one capture sets off: the picture request at once, the interface hidden for a clean
 * shot, and the share a second later. The tests step game time through the driver, whose backend
 * records captures and opened addresses in lists, and read those lists and the log afterwards. The
 * flag passed to CaptureSS picks both the file name and whether the interface is hidden.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/UI.h"
#include "support/GameHarness.h"

namespace {

class CaptureTest : public ::testing::Test {
  protected:
    void SetUp() override { game.Start(); }

    UI& ui() { return game.ui(); }
    bool interfaceShown() { return ui().rootUI->activeSelf(); }
    // Returned by reference, so each call sees the shots taken since the last one.
    const auto& captures() { return game.driver().backend().captures; }

    TestSupport::GameHarness game;
};

TEST_F(CaptureTest, NewCatShotKeepsTheInterface) {
    int clicks = game.driver().CountSound("btn");
    ui().CaptureSS(false);
    ASSERT_EQ(captures().size(), 1u);
    EXPECT_EQ(captures()[0].path, game.folders().data() / "newcat.png");
    EXPECT_EQ(captures()[0].factor, 2);
    EXPECT_EQ(game.driver().CountSound("btn"), clicks + 1);
    // At sixty frames a second this is 1.5 s, past the moment when a clean shot would bring the
    // interface back.
    for (int frame = 0; frame < 90; ++frame) {
        EXPECT_TRUE(interfaceShown());
        game.driver().Frames(1);
    }
    EXPECT_TRUE(interfaceShown());
}

TEST_F(CaptureTest, CleanShotHidesTheInterfaceForAboutOneSecond) {
    ui().CaptureSS(true);
    ASSERT_EQ(captures().size(), 1u);
    EXPECT_EQ(captures()[0].path, game.folders().data() / "screenshot.png");
    EXPECT_EQ(captures()[0].factor, 2);
    EXPECT_FALSE(interfaceShown());
    // The two steps bracket one second, at 0.95 s and 1.05 s, leaving room for whole frames.
    game.driver().Seconds(0.95f);
    EXPECT_FALSE(interfaceShown());
    game.driver().Seconds(0.1f);
    EXPECT_TRUE(interfaceShown());
}

TEST_F(CaptureTest, TheShotIsSharedOneSecondLaterWithItsFullPath) {
    ui().CaptureSS(true);
    std::string saved =
        "Screenshot saved to " + (game.folders().data() / "screenshot.png").string();
    game.driver().Seconds(0.9f);
    EXPECT_FALSE(game.driver().Logged(saved));
    game.driver().Seconds(0.2f);
    EXPECT_TRUE(game.driver().Logged(saved));
    // Sharing needs Android; elsewhere this line is the sign that the share step was reached.
    EXPECT_TRUE(game.driver().Logged("Dummy share called.no Android bridge on this platform"));
}

TEST_F(CaptureTest, ShareButtonTakesACleanShot) {
    ASSERT_TRUE(game.ClickInMenu("ShareButton"));
    ASSERT_EQ(captures().size(), 1u);
    EXPECT_EQ(captures()[0].path.filename(), "screenshot.png");
}

TEST_F(CaptureTest, AnOlderFileOfThatNameIsDeletedFirst) {
    for (const char* name : {"screenshot.png", "newcat.png"}) {
        std::filesystem::path file = game.folders().data() / name;
        TestSupport::WriteBytes(file, "old picture");
        ui().CaptureSS(std::string_view(name) == "screenshot.png");
        // The backend here records the shot without writing a picture, so a missing file proves
        // the deletion.
        EXPECT_FALSE(std::filesystem::exists(file)) << name;
        EXPECT_TRUE(std::filesystem::exists(game.folders().data())); // the folder stays
    }
}

TEST_F(CaptureTest, TwoShotsRunTheirOwnSequences) {
    ui().CaptureSS(true);
    game.driver().Seconds(0.5f);
    ui().CaptureSS(true);
    EXPECT_EQ(captures().size(), 2u);
    // Now 1.05 s after the first shot but only 0.55 s after the second, whose own wait is still
    // running.
    game.driver().Seconds(0.55f);
    EXPECT_TRUE(interfaceShown()); // the first sequence shows it again
}

TEST_F(CaptureTest, RateOpensTheRatingAddress) {
    ui().Rate();
    ASSERT_EQ(game.driver().backend().openedUrls.size(), 1u);
    EXPECT_EQ(game.driver().backend().openedUrls[0], "https://purrmerge.example.com/rate");
}

TEST_F(CaptureTest, StartLogsTheShortFormOnce) {
    EXPECT_EQ(game.driver().CountLogged("12,5M"), 1);
    game.driver().Frames(30);
    EXPECT_EQ(game.driver().CountLogged("12,5M"), 1);
}

} // namespace
