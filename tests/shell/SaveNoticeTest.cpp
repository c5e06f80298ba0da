#include <gtest/gtest.h>

#include <string>

#include "foundation/RecordCodec.h"
#include "platform/Text.h"
#include "shell/SaveNoticePanel.h"
#include "support/GameFolders.h"
#include "support/GameHarness.h"

namespace {

// A damaged save is told in a panel of the game, saying where the copy went; the game runs on
// while it shows, and its OK closes it.
TEST(SaveNotice, ADamagedSaveShowsAPanelNamingTheKeptCopy) {
    TestSupport::GameHarness game;
    TestSupport::WriteBytes(game.folders().record("GameData"), *Wenlo::EncodeRecordFile("{}"));
    game.Start();
    game.driver().Frames(2);
    SaveNoticePanel* notice = SaveNoticePanel::instance.get();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->panel && notice->panel->activeSelf());
    const std::string text = notice->message->text();
    const auto kept = TestSupport::KeptCopiesOf(game.folders().record("GameData"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(text.find("(GameData).ea was damaged"), std::string::npos) << text;
    EXPECT_NE(text.find(kept[0].string()), std::string::npos) << text;
    EXPECT_TRUE(game.Click("SaveNoticeOkButton"));
    EXPECT_FALSE(notice->panel->activeSelf());
}

TEST(SaveNotice, ASoundSaveShowsNothing) {
    TestSupport::GameHarness game;
    game.Start();
    game.driver().Frames(2);
    ASSERT_NE(SaveNoticePanel::instance.get(), nullptr);
    EXPECT_FALSE(SaveNoticePanel::instance->panel->activeSelf());
}

} // namespace
