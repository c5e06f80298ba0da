/*
 * Checks that a state gives log lines and sounds in the order they came, and gives each of them
 * once. The fixture starts a whole game and takes one state first, so a test sees what its own
 * calls logged and played. Two tests overfill the log and the sound record, to see that dropped
 * entries are passed over and later ones are still found.
 */
#include <gtest/gtest.h>

#include "foundation/Audio.h"
#include "platform/Log.h"
#include "support/GameHarness.h"
#include "tools/GameStateJson.h"

namespace {

using Json = nlohmann::ordered_json;

class GameStateJsonTest : public testing::Test {
  protected:
    void SetUp() override {
        game.Start();
        state.Next();
    }
    // The log's capacity does not belong to the fixture and would otherwise carry over from the
    // test that sets it to the next one.
    void TearDown() override { Engine::Debug::SetCapacity(0); }

    // Declared before state, which is built from this harness's driver and is destroyed ahead of
    // it.
    TestSupport::GameHarness game;
    GameStateJson state{game.driver()};
};

TEST_F(GameStateJsonTest, ReportsEachLogLineOnce) {
    Engine::Debug::Log("one");
    Engine::Debug::LogError("two");
    EXPECT_EQ(state.Next()["log"], Json::array({"one", "two"}));
    EXPECT_EQ(state.Next()["log"], Json::array());
}

TEST_F(GameStateJsonTest, ReportsTheKeptLinesWhenTheLogDroppedOlderOnes) {
    Engine::Debug::SetCapacity(4);
    const size_t written = 40;
    for (size_t i = 0; i < written; ++i)
        Engine::Debug::Log("line " + std::to_string(i));
    size_t kept = Engine::Debug::Entries().size();
    ASSERT_LT(kept, written);
    Json expected = Json::array();
    for (size_t i = written - kept; i < written; ++i)
        expected.push_back("line " + std::to_string(i));
    EXPECT_EQ(state.Next()["log"], expected);
    Engine::Debug::Log("after");
    EXPECT_EQ(state.Next()["log"], Json::array({"after"}));
}

TEST_F(GameStateJsonTest, NamesSoundsByTheirCatalogueKeysOnce) {
    Wenlo::Audio::Play(Wenlo::AudioList::Btn, Wenlo::AudioCategory::SoundEffect);
    Wenlo::Audio::Play(Wenlo::AudioList::LevelUp, Wenlo::AudioCategory::SoundEffect);
    EXPECT_EQ(state.Next()["sounds"], Json::array({"Btn", "LevelUp"}));
    EXPECT_EQ(state.Next()["sounds"], Json::array());
}

TEST_F(GameStateJsonTest, KeepsABoundedSoundRecordAndReportsWhatIsKept) {
    Engine::HeadlessBackend& backend = game.driver().backend();
    backend.soundCapacity = 4;
    const Wenlo::AudioList played[] = {Wenlo::AudioList::Btn,     Wenlo::AudioList::Merge,
                                       Wenlo::AudioList::LevelUp, Wenlo::AudioList::NewThing,
                                       Wenlo::AudioList::OpenBox, Wenlo::AudioList::TapBox};
    // 300 plays against a capacity of 4, with TapBox the last of each round.
    for (int round = 0; round < 50; ++round)
        for (Wenlo::AudioList key : played)
            Wenlo::Audio::Play(key, Wenlo::AudioCategory::SoundEffect);
    EXPECT_LE(backend.sounds.size(), 4u);
    // The newest sound is kept, in order after the ones before it.
    Json sounds = state.Next()["sounds"];
    ASSERT_FALSE(sounds.empty());
    EXPECT_LE(sounds.size(), 4u);
    EXPECT_EQ(sounds.back(), "TapBox");
    Wenlo::Audio::Play(Wenlo::AudioList::Capture, Wenlo::AudioCategory::SoundEffect);
    EXPECT_EQ(state.Next()["sounds"], Json::array({"Capture"}));
}

TEST_F(GameStateJsonTest, ListsOnlyTheRecordsTheGameOpened) {
    Json records = state.Next()["records"];
    EXPECT_TRUE(records.contains("GameData"));
    EXPECT_FALSE(records.contains("OfflineData"));
    EXPECT_TRUE(records.contains("DoubleSpeedData")) << "the bonus reads it every frame";
}

} // namespace
