#include <gtest/gtest.h>

#include <array>

#include "foundation/AdType.h"
#include "foundation/Monetization.h"
#include "platform/Clock.h"
#include "platform/SampleAdService.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/GameHarness.h"
#include "tools/SimulatedPlayer.h"

namespace {

bool OnScreen(TestSupport::GameHarness& game, std::string_view name) {
    const Engine::GameObject* object = game.driver().scene().Find(name);
    return object && object->activeInHierarchy();
}

// Back from time away, an interstitial comes over the offline reward's panel. The greedy
// player closes the ad first and then takes the reward with its video; pressing the panel's
// offer under the ad landed on the ad, and with the game standing still under it the player
// never got past that moment.
TEST(SimulatedPlayer, ClosesAnAdOverTheOfflinePanelBeforeTakingTheReward) {
    Engine::Clock::Set({2025, 6, 10, 12, 0, 0});
    TestSupport::GameHarness game;
    game.Start();
    game.driver().Seconds(1.2f); // the sample ads load
    game.driver().Pause();
    Engine::Clock::Advance(2 * 3600);
    game.driver().Resume();
    game.driver().Seconds(1.5f);
    ASSERT_TRUE(OnScreen(game, "OfflineRewardPanel"));
    static constexpr std::array<Wenlo::AdType, 1> interstitial{Wenlo::AdType::INTERSTITIAL};
    Wenlo::Monetization::Show(interstitial);
    game.driver().Frames(1);
    ASSERT_TRUE(Engine::SampleAdService::currentSample()->fullWindowShowing());

    SimulatedPlayer player(game.driver(), PlayerKind::Greedy, 2);
    const double until = Engine::Time::timeAsDouble() + 20;
    player.PlayUntil(until);
    EXPECT_GE(Engine::Time::timeAsDouble(), until);
    EXPECT_FALSE(OnScreen(game, "OfflineRewardPanel")) << "the reward taken";
    Engine::Clock::UseSystemTime();
}

} // namespace
