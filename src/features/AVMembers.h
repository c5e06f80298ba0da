#pragma once

#include <cstdint>

#include "config/GameConfig.h"
#include "features/AVBase.h"

// The answers every member takes from its configuration entry and its saved level field.
class AVLadder : public AVBase {
  public:
    int32_t CurrentLevel() override { return LevelField(); }
    const std::string& Icon() override { return Entry().icon; }
    const std::string& LockedIcon() override { return Entry().lockIcon; }
    int32_t MaxLevel() override { return static_cast<int32_t>(Entry().archivements.size()); }
    double Reward() override;
    int32_t Requirement() override;
    const std::string& QuestName() override { return Entry().name; }
    const std::string& QuestDescription() override { return Entry().description; }

  protected:
    virtual const GameConfig::ArchivementData::AVBase& Entry() const = 0;
    virtual int32_t& LevelField() const = 0;

  private:
    // The level being worked on; none once cleared (or for a level field out of range).
    const GameConfig::ArchivementData::Archivement* Current();
};

// Cats bought in the shop.
class AVBuyCat : public AVLadder {
  public:
    int32_t Progress() override;
    void OnRewardClaimed() override;

  protected:
    const GameConfig::ArchivementData::AVBase& Entry() const override;
    int32_t& LevelField() const override;
};

// Merges.
class AVFuseCat : public AVLadder {
  public:
    int32_t Progress() override;
    void OnRewardClaimed() override;

  protected:
    const GameConfig::ArchivementData::AVBase& Entry() const override;
    int32_t& LevelField() const override;
};

// Boxes opened.
class AVOpenBox : public AVLadder {
  public:
    int32_t Progress() override;
    void OnRewardClaimed() override;

  protected:
    const GameConfig::ArchivementData::AVBase& Entry() const override;
    int32_t& LevelField() const override;
};

// Taps on the production control.
class AVTapBox : public AVLadder {
  public:
    int32_t Progress() override;
    void OnRewardClaimed() override;

  protected:
    const GameConfig::ArchivementData::AVBase& Entry() const override;
    int32_t& LevelField() const override;
};

// The highest cat kind reached: an absolute threshold, nothing to reset.
class AVReachCat : public AVLadder {
  public:
    int32_t Progress() override;
    void OnRewardClaimed() override;

  protected:
    const GameConfig::ArchivementData::AVBase& Entry() const override;
    int32_t& LevelField() const override;
};

// The player's level: an absolute threshold, nothing to reset.
class AVReachLevel : public AVLadder {
  public:
    int32_t Progress() override;
    void OnRewardClaimed() override;

  protected:
    const GameConfig::ArchivementData::AVBase& Entry() const override;
    int32_t& LevelField() const override;
};
