/*
 * Drives the static Monetization facade with fake ad networks and checks which handlers a request
 * reaches. Showing ads or a video goes to one random handler, hiding goes to all of them, and a
 * reward video is offered in subscription order until one accepts. The networks write into one
 * shared list of calls, while requests that find no taker are recognised by the last log line.
 * Handler lists are static, so the fixture's driver has to empty them before a test subscribes its
 * own.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "foundation/Monetization.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Statics.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

using Wenlo::AdType;
using Wenlo::Monetization;
using Action = Monetization::Action;

constexpr std::array<AdType, 2> bannerAndInterstitial{AdType::BANNER_TOP, AdType::INTERSTITIAL};

// An ad network that records what the facade asked of it.
struct Network {
    // Points to the fixture's list, so calls to several networks land in one sequence and their
    // order can be compared.
    std::vector<std::string>* calls;
    std::string label;
    bool hasVideo = false;
    Action pendingReward;

    void Show(std::span<const AdType> types) {
        calls->push_back(label + " show " + std::to_string(types.size()));
    }
    void Hide(std::span<const AdType> types) {
        calls->push_back(label + " hide " + std::to_string(types.size()));
    }
    void ShowVideo() { calls->push_back(label + " video"); }
    // Keeps the completed action only if there is a video and does not run it, so the test decides
    // when the video ends. The result tells the facade whether to go on to the next handler; the
    // other two actions are ignored.
    bool ShowReward(Action onCompleted, Action, Action) {
        calls->push_back(label + " reward");
        if (hasVideo) pendingReward = std::move(onCompleted);
        return hasVideo;
    }
};

class MonetizationTest : public ::testing::Test {
  protected:
    // The returned reference stays valid as more networks are added, since push_back on a deque
    // does not move its elements. Handlers hold pointers to them, which a growing vector would
    // break.
    Network& AddNetwork(const std::string& label, bool hasVideo = false) {
        networks.push_back(Network{&calls, label, hasVideo, {}});
        return networks.back();
    }
    bool LastLogged(std::string_view line) const {
        return !Engine::Debug::Entries().empty() && Engine::Debug::Entries().back().text == line;
    }

    Engine::HeadlessDriver driver; // forgets the handlers of earlier tests
    std::vector<std::string> calls;
    std::deque<Network> networks;
};

TEST_F(MonetizationTest, EachRequestWithoutHandlersLogsItsLineAndRunsNoAction) {
    bool completed = false;
    const struct {
        const char* name;
        std::function<void()> request;
        const char* line;
    } cases[] = {
        {"Show", [] { Monetization::Show(bannerAndInterstitial); }, "Ads Not Found!"},
        {"ShowVideo", [] { Monetization::ShowVideo(); }, "Video Ads Not Found!"},
        {"ShowRewardVideo", [&] { Monetization::ShowRewardVideo([&] { completed = true; }); },
         "Video Reward Ads Not Found!"},
    };
    for (const auto& c : cases) {
        // An empty log before the request proves that the line comes from this request.
        Engine::Debug::Clear();
        c.request();
        EXPECT_TRUE(LastLogged(c.line)) << c.name;
    }
    EXPECT_FALSE(completed);

    Engine::Debug::Clear();
    Monetization::Hide(bannerAndInterstitial);
    EXPECT_TRUE(Engine::Debug::Entries().empty()) << "hiding with no handler is silent";
}

TEST_F(MonetizationTest, ShowAndShowVideoCallExactlyOneHandlerEachPickedOverSeeds) {
    // Lambdas without captures turn into plain function pointers, so one loop can drive both
    // requests. The suffix is what a network writes after its label; the 2 in it is the number of
    // ad types passed.
    const struct {
        const char* name;
        void (*subscribe)(Network&);
        void (*request)();
        const char* suffix;
    } cases[] = {
        {"Show", [](Network& n) { Monetization::onShowingAds.Add(&n, &Network::Show); },
         [] { Monetization::Show(bannerAndInterstitial); }, " show 2"},
        {"ShowVideo", [](Network& n) { Monetization::onVideoShowing.Add(&n, &Network::ShowVideo); },
         [] { Monetization::ShowVideo(); }, " video"},
    };
    for (const auto& c : cases) {
        // Handlers of the previous case are dropped before the networks they point to are cleared.
        Engine::Statics::ResetAll();
        networks.clear();
        for (const char* label : {"a", "b", "c"})
            c.subscribe(AddNetwork(label));
        std::map<std::string, int> picks;
        for (uint32_t seed = 0; seed < 60; ++seed) {
            // A fixed seed per round makes the picks repeatable. Sixty rounds give each of the
            // three handlers ample chance to be chosen.
            Engine::Random::Seed(seed);
            calls.clear();
            c.request();
            ASSERT_EQ(calls.size(), 1u) << c.name << " seed " << seed;
            ++picks[calls[0]];
        }
        // The key is the whole recorded call, such as "a show 2". For a network that was not
        // picked operator[] adds a 0, so the check fails with its label.
        for (const char* label : {"a", "b", "c"})
            EXPECT_GT(picks[label + std::string(c.suffix)], 0)
                << c.name << " never picked " << label;
    }
}

TEST_F(MonetizationTest, HideReachesEveryHandlerInOrder) {
    Monetization::onHidingAds.Add(&AddNetwork("a"), &Network::Hide);
    Monetization::onHidingAds.Add(&AddNetwork("b"), &Network::Hide);
    Monetization::Hide(bannerAndInterstitial);
    EXPECT_EQ(calls, (std::vector<std::string>{"a hide 2", "b hide 2"}));
}

TEST_F(MonetizationTest, RewardVideoGoesToTheFirstAcceptingHandlerInSubscriptionOrder) {
    Network& first = AddNetwork("first");
    Network& second = AddNetwork("second", true);
    Network& third = AddNetwork("third", true);
    for (Network* n : {&first, &second, &third})
        Monetization::onRewardVideoShowing.Add(n, &Network::ShowReward);

    int completed = 0;
    Monetization::ShowRewardVideo([&] { ++completed; });
    // The first network declines for want of a video and the second accepts, so the third is not
    // asked although it has one.
    EXPECT_EQ(calls, (std::vector<std::string>{"first reward", "second reward"}));
    // The line ends in the type name of the accepting handler's object, not in its label.
    EXPECT_TRUE(LastLogged("Show video reward, (anonymous namespace)::Network"));
    EXPECT_EQ(completed, 0) << "the reward is paid when the video says so, not on acceptance";
    second.pendingReward();
    EXPECT_EQ(completed, 1);
}

TEST_F(MonetizationTest, RewardVideoDeclinedByAllLogsVideoNotFoundAndRunsNoAction) {
    Monetization::onRewardVideoShowing.Add(&AddNetwork("a"), &Network::ShowReward);
    Monetization::onRewardVideoShowing.Add(&AddNetwork("b"), &Network::ShowReward);
    bool completed = false;
    Monetization::ShowRewardVideo([&] { completed = true; });
    EXPECT_EQ(calls, (std::vector<std::string>{"a reward", "b reward"}));
    EXPECT_TRUE(LastLogged("Video not found"));
    EXPECT_FALSE(completed);
}

TEST_F(MonetizationTest, SubscribingDuringARequestWaitsForTheNextOne) {
    Network& late = AddNetwork("late", true);
    // Declared ahead because the handler captures it by reference: the id exists only once Add has
    // returned, and the handler needs it later to remove itself.
    uint64_t self = 0;
    self = Monetization::onRewardVideoShowing.Add([&](Action, Action, Action) {
        Monetization::onRewardVideoShowing.Remove(self);
        Monetization::onRewardVideoShowing.Add(&late, &Network::ShowReward);
        return false;
    });
    Network& declining = AddNetwork("declining");
    Monetization::onRewardVideoShowing.Add(&declining, &Network::ShowReward);

    Monetization::ShowRewardVideo([] {});
    // A request works on the handlers present at its start: removing the running handler does not
    // skip the declining one, and the late one is not asked yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"declining reward"}));
    EXPECT_TRUE(LastLogged("Video not found"));

    calls.clear();
    Monetization::ShowRewardVideo([] {});
    EXPECT_EQ(calls, (std::vector<std::string>{"declining reward", "late reward"}));
}

TEST_F(MonetizationTest, AvailabilityIsTheFirstTrueValidatorOfItsOwnList) {
    int asked = 0;
    // Makes a validator with a fixed answer that counts its calls in asked, which shows where the
    // search stopped.
    auto answer = [&](bool value) {
        return [&asked, value] {
            ++asked;
            return value;
        };
    };
    const struct {
        std::vector<Monetization::Validator> validators;
        bool available;
        int asked;
    } cases[] = {
        {{}, false, 0},
        {{answer(false), answer(false)}, false, 2},
        {{answer(false), answer(true)}, true, 2},
        {{answer(true), answer(false)}, true, 1},
    };
    for (const auto& c : cases) {
        Monetization::onVideoValidate = c.validators;
        // The reward list gets the opposite answer, so asking the wrong list would flip the
        // result.
        Monetization::onRewardVideoValidate = {answer(!c.available)};
        asked = 0;
        EXPECT_EQ(Monetization::isVideoAvaiable(), c.available);
        // Has to come before the reward check, whose validator raises the same counter.
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(Monetization::isRewardVideoAvaiable(), !c.available);
    }
}

TEST_F(MonetizationTest, ANewGameForgetsTheHandlersOfTheLastOne) {
    Monetization::onShowingAds.Add(&AddNetwork("old"), &Network::Show);
    Monetization::onVideoValidate.push_back([] { return true; });
    // Constructing another driver is enough to empty both the handler and the validator lists; the
    // fixture's own driver is still alive.
    Engine::HeadlessDriver next;
    Monetization::Show(bannerAndInterstitial);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Monetization::isVideoAvaiable());
}

} // namespace
