#pragma once

#include <functional>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/Coroutine.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class Cat;

// Plays while the saved switch is on: taps, opens boxes, closes pop-ups and drags pairs of
// equal cats together, each on its own timer. Presses on cats are refused meanwhile.
class AutoPlay : public Wenlo::Singleton<AutoPlay> {
  public:
    bool isPlaying = false; // an automatic drag is under way
    std::vector<Engine::Ref<Engine::GameObject>> popups;
    Engine::Ref<Cat> start;
    Engine::Ref<Cat> target;
    float mergeTimer = 0;
    float unboxTimer = 0;
    float popupTimer = 0;
    float workTimer = 0;
    // Shown while the switch is on (a mark on the menu's control).
    Engine::Ref<Engine::GameObject> switchDisplayer;
    // What a tap on the production control does; the screen sets it.
    std::function<void()> tap;

    void Update() override;

    void AutoWork();
    void AutoMerge();
    void AutoUnbox();
    void AutoClosePopUp();
    Engine::Coroutine AutoMergeExecute();

  private:
    void FindPair();

    std::vector<bool> triedKinds_;
};
