#include "tools/SimulatedPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "config/GameConfig.h"
#include "features/AchievementIdentity.h"
#include "features/AchievementManager.h"
#include "features/DoubleSpeed.h"
#include "platform/AdOverlay.h"
#include "platform/SampleAdService.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessDriver.h"
#include "progression/CatItem.h"
#include "progression/ShopManager.h"
#include "shell/PanelStack.h"
#include "shell/ScreenControls.h"
#include "shell/UI.h"
#include "state/GameData.h"

namespace {

// The controls that close what is open over the board, topmost first: a click on one under
// another would land on the other's shade. The pop-ups the game opens by itself may cover a
// panel that the player opened, and take the click that was to close it. Back from time
// away, the player takes the plain offline reward.
constexpr std::array<std::string_view, 9> closers = {
    "CloseCollectionButton", "CloseAchievementsButton", "SpinnerKeepButton",
    "OfflineCollectButton",  "CloseSettingsButton",     "NewSpaceOkButton",
    "NewCatOkButton",        "FullCatOkButton",         "CloseShopButton"};

// Where a click on the button lands, if it takes one now.
std::optional<glm::vec2> ClickablePoint(const Engine::Ref<Engine::Button>& button) {
    if (!button || !button->isActiveAndEnabled() || !button->interactable) return std::nullopt;
    return ScreenControls::ClickPoint(*button);
}

const Cat* CatOn(const Space& space) {
    return space.gameObject().activeInHierarchy() ? space.cat.get() : nullptr;
}

} // namespace

std::optional<PlayerKind> PlayerKindNamed(std::string_view name) {
    if (name == "greedy") return PlayerKind::Greedy;
    if (name == "session") return PlayerKind::Session;
    if (name == "idle") return PlayerKind::Idle;
    if (name == "auto") return PlayerKind::Auto;
    return std::nullopt;
}

std::string_view NameOf(PlayerKind kind) {
    switch (kind) {
    case PlayerKind::Greedy:
        return "greedy";
    case PlayerKind::Session:
        return "session";
    case PlayerKind::Idle:
        return "idle";
    case PlayerKind::Auto:
        return "auto";
    }
    return "";
}

SimulatedPlayer::SimulatedPlayer(Engine::HeadlessDriver& driver, PlayerKind kind,
                                 float tapsPerSecond)
    : driver_(driver), kind_(kind == PlayerKind::Session ? PlayerKind::Greedy : kind),
      tapInterval_(kind_ == PlayerKind::Greedy && tapsPerSecond > 0
                       ? 1.0 / static_cast<double>(tapsPerSecond)
                       : 0),
      runner_(driver, discarded_) {}

void SimulatedPlayer::Run(const Script::Command& command) {
    runner_.Run(command);
    discarded_.str({});
}

Engine::Ref<Engine::Button> SimulatedPlayer::Control(std::string_view path) const {
    return Engine::Ref<Engine::Button>(ScreenControls::Find(driver_.scene(), path).control);
}

// A script's click by name: the same checks and the same frames, but the control is looked up
// once and kept, as a walk of the scene by name took most of a simulated hour.
void SimulatedPlayer::ClickNamed(std::string_view name) {
    auto kept = named_.find(name);
    if (kept == named_.end())
        kept = named_.emplace(std::string(name), Control(name)).first;
    else if (!kept->second)
        kept->second = Control(name);
    const Engine::Button* control = kept->second.get();
    if (!control || driver_.scene().pointer().pressed() || !control->isActiveAndEnabled()) return;
    const std::optional<glm::vec2> point = ScreenControls::ClickPoint(*control);
    if (!point) return;
    driver_.PressScreen(*point);
    driver_.ReleaseScreen(*point);
}

// As a script's click, without looking the control up again each time.
bool SimulatedPlayer::Click(const Engine::Ref<Engine::Button>& button) {
    const std::optional<glm::vec2> point = ClickablePoint(button);
    if (!point) return false;
    driver_.PressScreen(*point);
    driver_.ReleaseScreen(*point);
    return true;
}

namespace {

std::optional<Engine::SampleAdService::KindState> RewardVideo() {
    const auto* ads = Engine::SampleAdService::currentSample();
    if (!ads) return std::nullopt;
    return ads->FirstOfKind(Engine::SampleAd::Kind::RewardVideo);
}

bool VideoReady() {
    auto video = RewardVideo();
    return video && video->state == Engine::SampleAd::State::Loaded;
}

} // namespace

bool SimulatedPlayer::WatchVideos() {
    if (kind_ != PlayerKind::Greedy) return false;
    // A video it started plays to its end before it is closed, so it pays.
    if (auto video = RewardVideo();
        video && video->state == Engine::SampleAd::State::Showing && !video->rewarded) {
        driver_.Frames(1);
        return true;
    }
    // An ad over the window (an interstitial the game showed) is closed first: the offers
    // under it take no click, and the game stands still meanwhile, so clicking them again and
    // again never got anywhere.
    if (const auto* ads = Engine::SampleAdService::currentSample(); ads && ads->fullWindowShowing())
        return false;
    if (!VideoReady()) return false;
    if (offers_.empty())
        for (std::string_view offer : {"OfflineDoubleButton", "SpinnerLevelUpButton"})
            offers_.push_back(Control(offer));
    for (const auto& offer : offers_)
        if (Click(offer)) return true;
    if (DoubleSpeed::instance && !DoubleSpeed::instance->IsDoubleSpeed() &&
        !Map::instance->IsFullCat()) {
        ClickNamed("MenuButton");
        Run(Script::Frames{15}); // the menu slides in
        const bool started = Click(Control("DoubleSpeedButton"));
        if (UI::instance->isNavEnable) ClickNamed("MenuButton");
        return started;
    }
    return false;
}

bool SimulatedPlayer::ClosePopup() {
    // An ad over the window is closed as a person would: at once, or a video once it paid.
    if (const auto* ads = Engine::SampleAdService::currentSample(); ads && ads->fullWindowShowing())
        for (std::string_view closer : Engine::AdOverlay::closeNames)
            if (Click(Control(closer))) return true;
    // Stacked pop-ups: only the topmost one takes a click, so it is closed first.
    if (PanelStack* panels = PanelStack::instance.get())
        if (Engine::GameObject* top = panels->Topmost())
            if (Engine::Button* close = CloseControlOf(*top); close && Click(Engine::Ref(close)))
                return true;
    if (closers_.empty())
        for (std::string_view closer : closers)
            closers_.push_back(Control(closer));
    for (const auto& closer : closers_)
        if (Click(closer)) return true;
    // A menu left open (its closing click taken by a pop-up) covers the spaces beside it.
    if (UI::instance->isNavEnable) {
        ClickNamed("MenuButton");
        return true;
    }
    return false;
}

bool SimulatedPlayer::OpenBox() {
    for (const auto& space : Map::instance->spaces)
        if (const Cat* cat = CatOn(*space); cat && !cat->Unboxed()) {
            Run(Script::Press{space->mapId});
            Run(Script::Release{});
            return true;
        }
    return false;
}

bool SimulatedPlayer::Merge() {
    const auto& spaces = Map::instance->spaces;
    const int32_t lastKind = static_cast<int32_t>(GameConfig::instance()->catData.cats.size()) - 1;
    // The grandest kind with two cats out of their boxes: the second of them goes onto the
    // first. One pass, each kind's first space kept.
    firstOfKind_.assign(static_cast<size_t>(std::max(lastKind, 0)), -1);
    int32_t bestKind = -1;
    int32_t from = -1, to = -1;
    for (size_t i = 0; i < spaces.size(); ++i) {
        const Cat* cat = CatOn(*spaces[i]);
        if (!cat || !cat->Unboxed() || cat->data.catId >= lastKind || cat->data.catId <= bestKind)
            continue;
        int32_t& first = firstOfKind_[static_cast<size_t>(cat->data.catId)];
        if (first < 0) {
            first = static_cast<int32_t>(i);
            continue;
        }
        bestKind = cat->data.catId;
        from = spaces[i]->mapId;
        to = spaces[static_cast<size_t>(first)]->mapId;
    }
    if (from < 0) return false;
    Run(Script::Drag{from, to});
    return true;
}

bool SimulatedPlayer::Buy() {
    if (Map::instance->IsFullCat()) return false;
    const ShopManager& shop = *ShopManager::instance;
    const double coins = GameData::instance().coin();
    int32_t best = -1;
    double bestWorth = 0;
    for (const auto& item : shop.catItems) {
        if (!item->Unlocked()) continue;
        const double cost = item->Price();
        if (kind_ == PlayerKind::Idle) {
            // One purchase a minute: the grandest kind it can afford.
            if (cost <= coins) best = item->catId;
            continue;
        }
        // A player who buys whenever it can takes the kind that brings the most cats per coin
        // (one of kind k is worth 2^k of kind 0) and saves for it: spending every coin on
        // whatever was affordable left it buying kind-0 boxes at ever higher prices.
        const double worth = std::ldexp(1.0, item->catId) / cost;
        if (worth > bestWorth) {
            bestWorth = worth;
            best = item->catId;
        }
    }
    if (best < 0) return false;
    if (shop.catItems[static_cast<size_t>(best)]->Price() > coins) return false;
    if (!shopButton_) shopButton_ = Control("ShopButton");
    if (!closeShopButton_) closeShopButton_ = Control("CloseShopButton");
    Click(shopButton_);
    Click(shop.catItems[static_cast<size_t>(best)]->buyer);
    Click(closeShopButton_);
    return true;
}

bool SimulatedPlayer::BuyOnceAMinute() {
    const double now = Engine::Time::timeAsDouble();
    if (now < nextBuy_) return false;
    nextBuy_ = now + 60;
    return Buy();
}

namespace {
bool OnTop(const Engine::GameObject* panel) {
    const PanelStack* panels = PanelStack::instance.get();
    return !panels || panels->Topmost() == panel;
}
} // namespace

bool SimulatedPlayer::ClaimAchievements() {
    const AchievementManager* list = AchievementManager::instance.get();
    if (!list) return false;
    auto claimable = [](const Engine::Ref<AchievementBase>& row) {
        AchievementIdentity& widgets = row->identity();
        return widgets.achievementGroup->activeSelf() && widgets.claimReward->interactable;
    };
    if (std::none_of(list->achievementBases.begin(), list->achievementBases.end(), claimable))
        return false;
    // A pop-up may open meanwhile and take a click, so the menu is toggled by its state.
    const UI& ui = *UI::instance;
    if (!ui.isNavEnable) ClickNamed("MenuButton");
    Run(Script::Frames{15}); // the menu slides in (or is still sliding)
    ClickNamed("AchievementsButton");
    const bool opened = list->achievementHandler->activeSelf();
    for (const auto& row : list->achievementBases)
        // A pop-up that opens meanwhile (a level-up) covers the list and takes the clicks.
        while (opened && claimable(row) && OnTop(list->achievementHandler.get()) &&
               Click(row->identity().claimReward)) {
        }
    if (opened) ClickNamed("CloseAchievementsButton");
    if (ui.isNavEnable) ClickNamed("MenuButton");
    return opened;
}

bool SimulatedPlayer::SwitchAutoPlayOn() {
    if (autoPlayAsked_ || GameData::instance().enableAutoPlay) return false;
    autoPlayAsked_ = true;
    ClickNamed("MenuButton");
    Run(Script::Frames{15}); // the menu slides in
    ClickNamed("AutoPlayButton");
    ClickNamed("MenuButton");
    return true;
}

void SimulatedPlayer::PlayUntil(double until) {
    while (Engine::Time::timeAsDouble() < until && !driver_.app().quit()) {
        if (Map::instance->catMoveRunning()) {
            driver_.Frames(1);
            continue;
        }
        if (WatchVideos() || ClosePopup()) continue;
        if (kind_ == PlayerKind::Auto && SwitchAutoPlayOn()) continue;
        if (kind_ == PlayerKind::Greedy && (OpenBox() || Merge() || ClaimAchievements() || Buy()))
            continue;
        if (kind_ == PlayerKind::Idle && (OpenBox() || Merge() || BuyOnceAMinute())) continue;
        const double now = Engine::Time::timeAsDouble();
        if (tapInterval_ > 0 && now >= nextTap_) {
            if (!tapButton_) tapButton_ = Control("TapButton");
            Click(tapButton_);
            nextTap_ = std::max(nextTap_ + tapInterval_, now);
            continue;
        }
        // Nothing to do until the next tap, or for a second.
        const double wait = tapInterval_ > 0 ? nextTap_ - now : 1.0;
        const double end = std::min(until, now + std::max(wait, 1.0 / 60.0));
        driver_.Seconds(static_cast<float>(end - now));
    }
}
