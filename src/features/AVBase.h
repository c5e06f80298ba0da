#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

class AVIdentity;

// One achievement row's behaviour: each member answers the same questions from its own
// configuration entry and record fields, and the row is drawn from those answers alone.
class AVBase : public Engine::Component {
  public:
    AVIdentity& identity();

    virtual int32_t CurrentLevel() = 0;
    virtual std::string Icon() = 0;
    virtual std::string LockedIcon() = 0;
    virtual int32_t MaxLevel() = 0;
    virtual double Reward() = 0;
    virtual int32_t Progress() = 0;
    virtual int32_t Requirement() = 0;
    virtual std::string QuestName() = 0;
    virtual std::string QuestDescription() = 0;
    virtual void OnRewardClaimed() = 0;

    // Redraws the row from the current state.
    void LoadQuest();
    // Pays the level's reward and moves on to the next level.
    void Claim();

  private:
    Engine::Ref<AVIdentity> _identity;
};
