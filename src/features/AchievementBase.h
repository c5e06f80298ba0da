#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

class AchievementIdentity;

// One achievement row's behaviour: each member answers the same questions from its own
// configuration entry and record fields, and the row is drawn from those answers alone.
class AchievementBase : public Engine::Component {
  public:
    AchievementIdentity& identity();

    virtual int32_t CurrentLevel() = 0;
    virtual const std::string& Icon() = 0;
    virtual const std::string& LockedIcon() = 0;
    virtual int32_t MaxLevel() = 0;
    virtual double Reward() = 0;
    virtual int32_t Progress() = 0;
    virtual int32_t Requirement() = 0;
    virtual const std::string& QuestName() = 0;
    virtual const std::string& QuestDescription() = 0;
    virtual void OnRewardClaimed() = 0;

    // Redraws the row from the current state.
    void LoadQuest();
    // Pays the level's reward and moves on to the next level.
    void Claim();

  private:
    Engine::Ref<AchievementIdentity> _identity;
    // A tap redraws its row: the description is built here, in storage kept between redraws.
    std::string description_;
};
