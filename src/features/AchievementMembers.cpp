/*
 * Connects each achievement type to its configuration entry, its saved level and its source of
 * progress. AchievementLadder finds the current level's entry and takes reward and requirement
 * from it, while the concrete types say where their data lives. Buying, fusing, opening and
 * tapping count in the achievement record and restart on a claim; the two reach types read
 * GameData and only move up a level.
 */
#include "features/AchievementMembers.h"

#include "state/AchievementData.h"
#include "state/GameData.h"

namespace {
const GameConfig::AchievementData& Entries() {
    return GameConfig::instance()->achievementData;
}
AchievementData& Record() {
    return AchievementData::instance();
}
} // namespace

// Levels count from 0: with 3 entries, levels 0 to 2 give an entry and level 3, reached after the
// last claim, gives null. The pointer refers into the configuration's own list.
const GameConfig::AchievementData::Achievement* AchievementLadder::Current() {
    const auto& levels = Entry().achievements;
    const int32_t level = CurrentLevel();
    if (level < 0 || level >= static_cast<int32_t>(levels.size())) return nullptr;
    return &levels[static_cast<size_t>(level)];
}

double AchievementLadder::Reward() {
    const auto* level = Current();
    return level ? level->reward : 0.0;
}

// A null level yields 0 here and in Reward. LoadQuest divides by this value, but returns before
// that once the level has reached the end of the list.
int32_t AchievementLadder::Requirement() {
    const auto* level = Current();
    return level ? level->requirement : 0;
}

// Counting members: a claim restarts the count (through its property, which redraws the row).

int32_t AchievementBuyCat::Progress() {
    return Record().buyCatProgress();
}
// Surplus is dropped: progress 12 against a requirement of 10 restarts at 0, not 2. Raising the
// level is a plain field write, so it is the LoadQuest at the end of Claim that shows the new
// level.
void AchievementBuyCat::OnRewardClaimed() {
    Record().SetBuyCatProgress(0);
    Record().buyCatLevel += 1;
}
const GameConfig::AchievementData::AchievementBase& AchievementBuyCat::Entry() const {
    return Entries().buyCat;
}
// Returns a reference to the saved field itself, so a write through it changes the record.
int32_t& AchievementBuyCat::LevelField() const {
    return Record().buyCatLevel;
}

int32_t AchievementFuseCat::Progress() {
    return Record().fuseCatProgress();
}
void AchievementFuseCat::OnRewardClaimed() {
    Record().SetFuseCatProgress(0);
    Record().fuseCatLevel += 1;
}
const GameConfig::AchievementData::AchievementBase& AchievementFuseCat::Entry() const {
    return Entries().fuseCat;
}
int32_t& AchievementFuseCat::LevelField() const {
    return Record().fuseCatLevel;
}

int32_t AchievementOpenBox::Progress() {
    return Record().openBoxProgress();
}
void AchievementOpenBox::OnRewardClaimed() {
    Record().SetOpenBoxProgress(0);
    Record().openBoxLevel += 1;
}
const GameConfig::AchievementData::AchievementBase& AchievementOpenBox::Entry() const {
    return Entries().openBox;
}
int32_t& AchievementOpenBox::LevelField() const {
    return Record().openBoxLevel;
}

int32_t AchievementTapBox::Progress() {
    return Record().tapBoxProgress();
}
void AchievementTapBox::OnRewardClaimed() {
    Record().SetTapBoxProgress(0);
    Record().tapBoxLevel += 1;
}
const GameConfig::AchievementData::AchievementBase& AchievementTapBox::Entry() const {
    return Entries().tapBox;
}
int32_t& AchievementTapBox::LevelField() const {
    return Record().tapBoxLevel;
}

// Read straight from the game state, which is why AchievementManager redraws this row on a new cat
// kind and not on a record event.
int32_t AchievementReachCat::Progress() {
    return GameData::instance().unlockedCat;
}
// Progress stays as it is, so if the unlocked kind already meets the next requirement, the redraw
// after the claim enables the button again at once.
void AchievementReachCat::OnRewardClaimed() {
    Record().reachCatLevel += 1;
}
const GameConfig::AchievementData::AchievementBase& AchievementReachCat::Entry() const {
    return Entries().reachCat;
}
int32_t& AchievementReachCat::LevelField() const {
    return Record().reachCatLevel;
}

int32_t AchievementReachLevel::Progress() {
    return GameData::instance().level;
}
// As with the cat kind, the player's level must survive the claim; only the achievement's own
// level moves.
void AchievementReachLevel::OnRewardClaimed() {
    Record().reachLevelLevel += 1;
}
const GameConfig::AchievementData::AchievementBase& AchievementReachLevel::Entry() const {
    return Entries().reachLevel;
}
int32_t& AchievementReachLevel::LevelField() const {
    return Record().reachLevelLevel;
}
