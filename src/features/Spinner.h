#pragma once

#include "foundation/RewardOffer.h"
#include "foundation/Singleton.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"
#include "state/CatRecord.h"

class Cat;

// The surprise-box panel: a spin decides the box's kind, and after a rewarded video a second
// spin raises it by one.
class Spinner : public Wenlo::Singleton<Spinner> {
  public:
    Engine::Ref<Engine::AudioSource> spinningSound; // loops all the time, muted between spins
    Engine::Ref<Engine::GameObject> surpriseBoxUI;
    Engine::Ref<Engine::Animator> surpriseBoxAnimator; // "Open" runs one spin
    Engine::Ref<Engine::Button> levelUpCatBtn;
    Engine::Ref<Engine::Image> surpriseCatResult;
    Engine::Ref<Engine::Text> surpriseCatDisplayer;
    // Hidden while a spin runs: closing then would leave the box, or a paid second spin,
    // without its result.
    Engine::Ref<Engine::GameObject> closeControl;
    Engine::Ref<Cat> surpriseCat;
    bool isLevelUpSpin = false;

    bool isSpinning() const { return spinning_; }

    void ShowSurpriseBox(Cat& cat);
    void OnEnable() override;
    void OnDisable() override;
    // Ends a spin; called through SpinnerCallback when the animation ends.
    void ShowResult();
    void LevelUpCat();
    void Close();

  private:
    // The panel shows a first result that a second spin can raise.
    bool LevelUpOffered() const;
    void StartSpin(bool levelUpSpin);
    void UpdateCat(const CatRecord& data);
    void ClaimReward();

    bool spinning_ = false;
    // The second spin of the box on show: open while its level-up control can be pressed.
    Wenlo::RewardOffer levelUp_;
};
