/*
 * Checks the surprise box from the press to the saved cat, in a running game with one box on the
 * board. A press opens the panel and starts a spin of about a second; its result draws a kind,
 * turns the box's record into an opened cat and updates the panel, the sprite and the achievement
 * count. A rewarded video then allows one more spin, which raises the cat by one kind. The box,
 * the board records in GameData and the panel have to agree after each result, so the tests
 * compare them with one another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "board/Cat.h"
#include "features/Spinner.h"
#include "foundation/Monetization.h"
#include "foundation/RecordCodec.h"
#include "foundation/SafeFile.h"
#include "platform/Random.h"
#include "state/AchievementData.h"
#include "state/GameData.h"
#include "support/AssetEdit.h"
#include "support/GameHarness.h"

namespace {

using List = std::vector<CatRecord>;

// Reads the loaded config, so the values follow any edit made to the asset before the start. An
// index past the last kind throws instead of returning a wrong cat.
const GameConfig::Cat& Kind(int32_t kind) {
    return GameConfig::instance()->catData.cats.at(static_cast<size_t>(kind));
}

// One surprise box on space 2 of a board whose best kind is `unlockedCat`.
class SpinnerTest : public ::testing::Test {
  protected:
    void StartWithBox(int32_t unlockedCat) {
        // The best kind and the board are set before the start. The record reads: space 2, kind 0,
        // not unboxed, a surprise box.
        GameData::instance().unlockedCat = unlockedCat;
        game.Seed({{2, 0, false, true}});
        game.Start();
    }
    Spinner& spinner() { return *Spinner::instance; }
    Cat& box() { return *game.catOn(2); }
    bool PanelShown() { return spinner().surpriseBoxUI->activeSelf(); }
    void PressBox() { game.driver().PressWorld(glm::vec2(box().transform().position())); }
    // Runs frames until the running spin has shown its result.
    void FinishSpin() {
        // The limit of 120 frames is well above the length of a spin, so a spin that never ends
        // fails the check below instead of hanging the test.
        for (int i = 0; i < 120 && spinner().isSpinning(); ++i)
            game.driver().Frames(1);
        ASSERT_FALSE(spinner().isSpinning());
    }
    // Stands in for an ad adapter that has a video: it keeps the reward action.
    void OfferVideo() {
        Wenlo::Monetization::onRewardVideoShowing.Add(
            [this](Wenlo::Monetization::Action onCompleted, Wenlo::Monetization::Action,
                   Wenlo::Monetization::Action) {
                // Keeping the action splits the video into two steps, asking and paying, so a test
                // can look at the state in between and decide when, and how often, the reward
                // arrives.
                reward = std::move(onCompleted);
                return true;
            });
    }

    TestSupport::GameHarness game;
    Wenlo::Monetization::Action reward;
};

TEST_F(SpinnerTest, PressingTheBoxSpinsForASecondThenTheBoxBecomesTheDrawnCatAndIsSaved) {
    StartWithBox(5);
    PressBox();
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(spinner().isSpinning());
    EXPECT_EQ(spinner().surpriseCatDisplayer->text(),
              GameConfig::instance()->stringConfig.spinningCatName);
    EXPECT_FALSE(spinner().surpriseCatResult->gameObject().activeSelf());
    EXPECT_FALSE(spinner().levelUpCatBtn->interactable);
    EXPECT_FALSE(spinner().closeControl->activeSelf()) << "no closing halfway through a spin";

    game.driver().Seconds(0.8f);
    EXPECT_TRUE(spinner().isSpinning()) << "the spin takes about a second";
    // Halfway through, the record is still the closed box and no box has been counted: the result
    // is applied at the end of the spin, not when the box is pressed.
    EXPECT_EQ(GameData::instance().catDatas, (List{{2, 0, false, true}}));
    EXPECT_EQ(AchievementData::instance().openBoxProgress(), 0);

    FinishSpin();
    const CatRecord landed = box().data;
    // The draw is not seeded here, so the test accepts the range that a best kind of 5 allows, 1
    // to 4, and checks the rest against whichever kind came up.
    EXPECT_GE(landed.catId, 1);
    EXPECT_LE(landed.catId, 4);
    EXPECT_EQ(landed, CatRecord(2, landed.catId, true, false));
    EXPECT_TRUE(box().cat->activeSelf());
    EXPECT_FALSE(box().surpriseBox->activeSelf());
    EXPECT_EQ(box().spriteRenderer->sprite, Kind(landed.catId).render);
    EXPECT_EQ(spinner().surpriseCatResult->sprite, Kind(landed.catId).render);
    EXPECT_TRUE(spinner().surpriseCatResult->gameObject().activeSelf());
    EXPECT_EQ(spinner().surpriseCatDisplayer->text(), Kind(landed.catId).name);
    EXPECT_TRUE(spinner().levelUpCatBtn->interactable);
    EXPECT_EQ(AchievementData::instance().openBoxProgress(), 1) << "a surprise box is a box opened";
    EXPECT_EQ(game.driver().CountSound("collectcat"), 1);

    ASSERT_TRUE(game.Click("SpinnerKeepButton"));
    EXPECT_FALSE(PanelShown());
    game.driver().Quit();
    // Read back from disk after quitting, which shows that the new cat was saved and not only
    // changed in memory. Comparing parsed JSON with parsed JSON keeps the spacing of the file out
    // of the check.
    auto bytes = Wenlo::ReadWholeFile(game.folders().record("GameData"));
    ASSERT_TRUE(bytes);
    auto text = Wenlo::DecodeRecordFile(*bytes);
    ASSERT_TRUE(text.json) << text.reason;
    EXPECT_EQ(nlohmann::ordered_json::parse(*text.json)["catDatas"],
              nlohmann::ordered_json::parse(R"([{"mapId":2,"catId":)" +
                                            std::to_string(landed.catId) +
                                            R"(,"isUnboxed":true,"isSupriseBox":false}])"));
}

struct DrawCase {
    int32_t unlockedCat;
    std::set<int32_t> kinds;
    const char* why;
};

TEST_F(SpinnerTest, TheFirstSpinDrawsEvenlyFromKindOneToBelowTheBestKind) {
    const DrawCase cases[] = {
        {0, {1}, "nothing reached yet still gives kind 1, never kind 0"},
        {1, {1}, "the range stays 1 to 1"},
        {2, {1}, "the best kind itself is never drawn"},
        {5, {1, 2, 3, 4}, "1 to 4 with the same chance, never 5"},
    };
    StartWithBox(0);
    // A fixed seed makes the counts repeatable. With four kinds, 800 draws should give 200 of
    // each, and the 20 % tolerance accepts 160 to 240.
    Engine::Random::Seed(11);
    const int draws = 800;
    for (const DrawCase& c : cases) {
        // Changed while the game runs, which works because the best kind is read again for each
        // draw.
        GameData::instance().unlockedCat = c.unlockedCat;
        std::map<int32_t, int> seen;
        for (int i = 0; i < draws; ++i) {
            spinner().ShowSurpriseBox(box());
            // Asks for the result at once, without running the frames of the spin, which keeps 800
            // draws per case quick. After the first round the box is already a cat, and it can
            // still be drawn again.
            spinner().ShowResult();
            ++seen[box().data.catId];
        }
        std::set<int32_t> kinds;
        for (const auto& [kind, count] : seen) {
            kinds.insert(kind);
            const double expected = static_cast<double>(draws) / c.kinds.size();
            EXPECT_NEAR(count, expected, expected * 0.2) << c.why << ": kind " << kind;
        }
        EXPECT_EQ(kinds, c.kinds) << c.why;
    }
}

TEST_F(SpinnerTest, AResultOfTheLastKindLeavesNoLevelUp) {
    TestSupport::EditAsset(game.folders(), "GameConfig", [](nlohmann::ordered_json& json) {
        auto& cats = json["catData"]["cats"]; // kinds 0 and 1: every draw is the last kind
        cats.erase(cats.begin() + 2, cats.end());
    });
    // With a best kind of 1 the draw can only give kind 1. The shortened list has no kind 2 to
    // rise to, so the button has to stay off even after a first spin.
    StartWithBox(1);
    PressBox();
    FinishSpin();
    EXPECT_EQ(box().data.catId, 1);
    EXPECT_FALSE(spinner().levelUpCatBtn->interactable);
}

TEST_F(SpinnerTest, TheLevelUpSpinAfterTheVideoGivesOneKindMoreAndNoFurtherLevelUp) {
    OfferVideo();
    // A best kind of 12 gives a first result between 1 and 11, so the level-up lands on 12 at the
    // most.
    StartWithBox(12);
    PressBox();
    FinishSpin();
    const int32_t first = box().data.catId;
    ASSERT_TRUE(game.Click("SpinnerLevelUpButton"));
    ASSERT_TRUE(reward) << "a rewarded video was asked for";
    EXPECT_EQ(box().data.catId, first) << "nothing changes before the reward";
    EXPECT_TRUE(spinner().levelUpCatBtn->interactable);

    // The reward starts the second spin directly, before another frame has run. From here on the
    // button is off for good, since this box has had its extra spin.
    reward();
    EXPECT_TRUE(spinner().isSpinning());
    EXPECT_TRUE(spinner().isLevelUpSpin);
    EXPECT_FALSE(spinner().levelUpCatBtn->interactable);
    EXPECT_FALSE(spinner().surpriseCatResult->gameObject().activeSelf());
    FinishSpin();
    EXPECT_EQ(box().data, CatRecord(2, first + 1, true, false));
    EXPECT_EQ(GameData::instance().catDatas, (List{{2, first + 1, true, false}}));
    EXPECT_EQ(spinner().surpriseCatDisplayer->text(), Kind(first + 1).name);
    EXPECT_FALSE(spinner().levelUpCatBtn->interactable);
    // Two spins but one box: the level-up must not add to the achievement a second time.
    EXPECT_EQ(AchievementData::instance().openBoxProgress(), 1) << "still one box opened";

    reward(); // an adapter that reports the reward twice
    EXPECT_FALSE(spinner().isSpinning());
    // Longer than a whole spin, so a second level-up that had been started by the repeated reward
    // would have changed the cat by now.
    game.driver().Seconds(1.2f);
    EXPECT_EQ(box().data.catId, first + 1) << "one second spin per box";
}

TEST_F(SpinnerTest, WithoutAVideoTheResultStaysAndLevelUpStaysOffered) {
    // No ad is ever filled, so the request fails at the facade. A failed request must not use up
    // the offer: the button stays on and the player can try again.
    TestSupport::EditAsset(game.folders(), "SampleAds",
                           [](nlohmann::ordered_json& json) { json["fillRate"] = 0.0; });
    StartWithBox(5);
    PressBox();
    FinishSpin();
    const CatRecord landed = box().data;
    ASSERT_TRUE(game.Click("SpinnerLevelUpButton"));
    EXPECT_TRUE(game.driver().Logged("Video not found"));
    EXPECT_FALSE(spinner().isSpinning());
    EXPECT_EQ(box().data, landed);
    EXPECT_TRUE(spinner().levelUpCatBtn->interactable);
    EXPECT_TRUE(PanelShown());
}

struct MuteCase {
    bool enableSound;
    const char* why;
};

// The sound is muted and unmuted rather than started and stopped, so isPlaying is true before any
// spin and only the mute flag tells whether it is heard.
TEST(SpinnerSound, TheSpinningSoundIsHeardOnlyDuringASpinWithSoundOn) {
    const MuteCase cases[] = {{true, "heard while spinning"},
                              {false, "sound off: it stays muted through the spin"}};
    for (const MuteCase& c : cases) {
        // Each case has its own game because the sound setting is put in place before the start.
        TestSupport::GameHarness fresh;
        GameData::instance().enableSound = c.enableSound;
        fresh.Seed({{2, 0, false, true}});
        fresh.Start();
        Spinner& s = *Spinner::instance;
        EXPECT_TRUE(s.spinningSound->mute()) << c.why << ": muted before any spin";
        EXPECT_TRUE(s.spinningSound->isPlaying()) << "it loops all the time";
        fresh.driver().PressWorld(glm::vec2(fresh.catOn(2)->transform().position()));
        EXPECT_EQ(s.spinningSound->mute(), !c.enableSound) << c.why;
        fresh.driver().Seconds(1.2f);
        EXPECT_TRUE(s.spinningSound->mute()) << c.why << ": muted again with the result";
        const auto& sounds = fresh.driver().backend().sounds;
        auto result = std::find_if(sounds.begin(), sounds.end(),
                                   [](const auto& sound) { return sound.clip == "collectcat"; });
        ASSERT_NE(result, sounds.end()) << c.why << ": the result sound is still requested";
        // The result sound is requested in both cases, and the setting is carried in its muted
        // flag. Counting requests alone would not tell the two apart.
        EXPECT_EQ(result->muted, !c.enableSound) << c.why;
    }
}

} // namespace
