#pragma once

#include <cstdint>

#include "config/GameConfig.h"
#include "features/AchievementBase.h"

// The answers every member takes from its configuration entry and its saved level field.
class AchievementLadder : public AchievementBase {
  public:
    int32_t CurrentLevel() override { return LevelField(); }
    const std::string& Icon() override { return Entry().icon; }
    const std::string& LockedIcon() override { return Entry().lockIcon; }
    int32_t MaxLevel() override { return static_cast<int32_t>(Entry().achievements.size()); }
    double Reward() override;
    int32_t Requirement() override;
    const std::string& QuestName() override { return Entry().name; }
    const std::string& QuestDescription() override { return Entry().description; }

  protected:
    virtual const GameConfig::AchievementData::AchievementBase& Entry() const = 0;
    virtual int32_t& LevelField() const = 0;

  private:
    // The level being worked on; none once cleared (or for a level field out of range).
    const GameConfig::AchievementData::Achievement* Current();
};

// Cats bought in the shop.
class AchievementBuyCat : public AchievementLadder {
  public:
    int32_t Progress() override;
    void OnRewardClaimed() override;

  protected:
    const GameConfig::AchievementData::AchievementBase& Entry() const override;
    int32_t& LevelField() const override;
};

// Merges.
class AchievementFuseCat : public AchievementLadder {
  public:
    int32_t Progress() override;
    void OnRewardClaimed() override;

  protected:
    const GameConfig::AchievementData::AchievementBase& Entry() const override;
    int32_t& LevelField() const override;
};

// Boxes opened.
class AchievementOpenBox : public AchievementLadder {
  public:
    int32_t Progress() override;
    void OnRewardClaimed() override;

  protected:
    const GameConfig::AchievementData::AchievementBase& Entry() const override;
    int32_t& LevelField() const override;
};

// Taps on the production control.
class AchievementTapBox : public AchievementLadder {
  public:
    int32_t Progress() override;
    void OnRewardClaimed() override;

  protected:
    const GameConfig::AchievementData::AchievementBase& Entry() const override;
    int32_t& LevelField() const override;
};

// The highest cat kind reached: an absolute threshold, nothing to reset.
class AchievementReachCat : public AchievementLadder {
  public:
    int32_t Progress() override;
    void OnRewardClaimed() override;

  protected:
    const GameConfig::AchievementData::AchievementBase& Entry() const override;
    int32_t& LevelField() const override;
};

// The player's level: an absolute threshold, nothing to reset.
class AchievementReachLevel : public AchievementLadder {
  public:
    int32_t Progress() override;
    void OnRewardClaimed() override;

  protected:
    const GameConfig::AchievementData::AchievementBase& Entry() const override;
    int32_t& LevelField() const override;
};
