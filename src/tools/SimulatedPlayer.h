#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Button.h"
#include "platform/Object.h"
#include "tools/ScriptRunner.h"

namespace Engine {
class HeadlessDriver;
}

enum class PlayerKind { Greedy, Session, Idle, Auto };

std::optional<PlayerKind> PlayerKindNamed(std::string_view name);
std::string_view NameOf(PlayerKind kind);

// A player for the balance simulator. It plays through the same controls and pointer routing
// as a person (every action is a script command), so what it reaches a person can reach.
//   greedy:  taps at its rate, closes pop-ups, opens boxes, merges equal cats (highest kind
//            first), claims every achievement level it has met and, while the board has room,
//            buys the kind worth most cats per coin as soon as it can afford it; it watches
//            every rewarded video on offer (the doubled offline reward, double speed, the
//            spinner's second spin) to its end;
//   session: plays as greedy does, in short sessions (the simulation sets them);
//   idle:    closes pop-ups, opens boxes and merges, never taps, watches no video, claims
//            nothing and once a minute buys the grandest cat it can afford;
//   auto:    switches auto play on and otherwise only closes pop-ups.
class SimulatedPlayer {
  public:
    SimulatedPlayer(Engine::HeadlessDriver& driver, PlayerKind kind, float tapsPerSecond);

    // Plays until the game time reaches `until` (seconds since the start).
    void PlayUntil(double until);

  private:
    bool WatchVideos();
    bool ClosePopup();
    bool OpenBox();
    bool Merge();
    bool ClaimAchievements();
    bool Buy();
    bool BuyOnceAMinute();
    bool SwitchAutoPlayOn();
    void Run(const Script::Command& command);
    Engine::Ref<Engine::Button> Control(std::string_view path) const;
    bool Click(const Engine::Ref<Engine::Button>& button);
    void ClickNamed(std::string_view name);

    Engine::HeadlessDriver& driver_;
    PlayerKind kind_;
    double tapInterval_;
    double nextTap_ = 0;
    double nextBuy_ = 0;
    bool autoPlayAsked_ = false;
    std::vector<Engine::Ref<Engine::Button>> closers_, offers_;
    std::vector<int32_t> firstOfKind_;
    std::map<std::string, Engine::Ref<Engine::Button>, std::less<>> named_;
    Engine::Ref<Engine::Button> tapButton_, shopButton_, closeShopButton_;
    std::ostringstream discarded_;
    ScriptRunner runner_;
};
