/*
 * Connects each achievement type to its configuration entry, its saved level and its source of
 * progress. AVLadder works out reward and requirement from the two hooks Entry and LevelField, so
 * a concrete type supplies only those, its progress and its claim step. Four types count in the
 * achievement record and restart on a claim; the two reach types read GameData and only move up a
 * level.
 */
#include "features/AVMembers.h"

#include "state/ArchivementData.h"
#include "state/GameData.h"

namespace {
const GameConfig::ArchivementData& Entries() {
    return GameConfig::instance()->archivementData;
}
ArchivementData& Record() {
    return ArchivementData::instance();
}
} // namespace

// Levels count from 0: with 3 entries, levels 0 to 2 give an entry and level 3, reached after the
// last claim, gives null. The pointer refers into the configuration's own list.
const GameConfig::ArchivementData::Archivement* AVLadder::Current() {
    const auto& levels = Entry().archivements;
    const int32_t level = CurrentLevel();
    if (level < 0 || level >= static_cast<int32_t>(levels.size())) return nullptr;
    return &levels[static_cast<size_t>(level)];
}

double AVLadder::Reward() {
    const auto* level = Current();
    return level ? level->reward : 0.0;
}

// A null level yields 0 here and in Reward, so a cleared achievement can still be asked.
int32_t AVLadder::Requirement() {
    const auto* level = Current();
    return level ? level->requirement : 0;
}

// Counting members: a claim restarts the count (through its property, which redraws the row).

int32_t AVBuyCat::Progress() {
    return Record().buyCatProgress();
}
// Progress is set to 0 rather than reduced by the requirement: 12 against a requirement of 10 does
// not carry the extra 2 into the next level.
void AVBuyCat::OnRewardClaimed() {
    Record().SetBuyCatProgress(0);
    Record().buyCatLevel += 1;
}
const GameConfig::ArchivementData::AVBase& AVBuyCat::Entry() const {
    return Entries().buyCat;
}
// Returns a reference to the saved field itself, so a write through it changes the record.
int32_t& AVBuyCat::LevelField() const {
    return Record().buyCatLevel;
}

int32_t AVFuseCat::Progress() {
    return Record().fuseCatProgress();
}
void AVFuseCat::OnRewardClaimed() {
    Record().SetFuseCatProgress(0);
    Record().fuseCatLevel += 1;
}
const GameConfig::ArchivementData::AVBase& AVFuseCat::Entry() const {
    return Entries().fuseCat;
}
int32_t& AVFuseCat::LevelField() const {
    return Record().fuseCatLevel;
}

int32_t AVOpenBox::Progress() {
    return Record().openBoxProgress();
}
void AVOpenBox::OnRewardClaimed() {
    Record().SetOpenBoxProgress(0);
    Record().opeBoxLevel += 1;
}
const GameConfig::ArchivementData::AVBase& AVOpenBox::Entry() const {
    return Entries().openBox;
}
int32_t& AVOpenBox::LevelField() const {
    return Record().opeBoxLevel;
}

int32_t AVTapBox::Progress() {
    return Record().tapBoxProgress();
}
void AVTapBox::OnRewardClaimed() {
    Record().SetTapBoxProgress(0);
    Record().tapBoxLevel += 1;
}
const GameConfig::ArchivementData::AVBase& AVTapBox::Entry() const {
    return Entries().tapBox;
}
int32_t& AVTapBox::LevelField() const {
    return Record().tapBoxLevel;
}

int32_t AVReachCat::Progress() {
    return GameData::instance().unlockedCat;
}
// The unlocked kind belongs to the game state and must survive the claim, so only the level moves.
void AVReachCat::OnRewardClaimed() {
    Record().reachCatLevel += 1;
}
const GameConfig::ArchivementData::AVBase& AVReachCat::Entry() const {
    return Entries().reachCat;
}
int32_t& AVReachCat::LevelField() const {
    return Record().reachCatLevel;
}

int32_t AVReachLevel::Progress() {
    return GameData::instance().level;
}
void AVReachLevel::OnRewardClaimed() {
    Record().reachLevelLevel += 1;
}
const GameConfig::ArchivementData::AVBase& AVReachLevel::Entry() const {
    return Entries().reachLevel;
}
int32_t& AVReachLevel::LevelField() const {
    return Record().reachLevelLevel;
}
