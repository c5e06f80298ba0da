/*
 * Draws an achievement row and pays its reward, using only the virtual answers of the concrete
 * type. LoadQuest reads level, progress and requirement afresh and writes them to the widgets of
 * the AchievementIdentity, which is looked up once and kept. Claim pays, lets the type advance its
 * record and then redraws.
 */
#include "features/AchievementBase.h"

#include <algorithm>

#include "config/CoinFormat.h"
#include "features/AchievementIdentity.h"
#include "foundation/Audio.h"
#include "foundation/String.h"
#include "platform/Color.h"
#include "shell/Texts.h"
#include "state/GameData.h"

AchievementIdentity& AchievementBase::identity() {
    if (!_identity)
        _identity = Engine::Ref<AchievementIdentity>(GetComponent<AchievementIdentity>());
    return *_identity;
}

void AchievementBase::LoadQuest() {
    AchievementIdentity& row = identity();
    const GameConfig& config = *GameConfig::instance();
    const bool open = CurrentLevel() < MaxLevel();
    row.achievementGroup->SetActive(open);
    row.lockedIcon->SetEnabled(CurrentLevel() == 0);
    // The configured pattern in the description is replaced by the requirement; a cleared row
    // shows the clear label instead and needs no text built.
    if (open)
        ReplaceAll(description_, QuestDescription(), config.stringConfig.pattern,
                   std::to_string(Requirement()));
    row.questDescDisplayer->SetText(open ? description_
                                         : config.achievementData.clearAchievementLabel);
    row.questNameDisplayer->SetText(QuestName());
    row.icon->sprite = Icon();
    // Without a locked picture the normal icon shows as a black silhouette.
    const std::string& locked = LockedIcon();
    row.lockIcon->color = locked.empty() ? Engine::Colors::black : Engine::Colors::white;
    row.lockIcon->sprite = locked.empty() ? Icon() : locked;
    // On a cleared AchievementLadder row Requirement is 0, so leaving here also keeps that zero
    // out of the division below.
    if (!open) return;
    const int32_t progress = Progress();
    const int32_t requirement = Requirement();
    row.claimReward->interactable = progress >= requirement;
    row.progressFiller->SetFillAmount(static_cast<float>(progress) /
                                      static_cast<float>(requirement));
    row.rewardDisplayer->SetText(Wenlo::String::toCurrency(Reward(), coinFormatters));
    // The count is capped for display: progress 12 of 10 shows "10/10".
    row.requirementDisplayer->SetText(std::to_string(std::min(progress, requirement)) + "/" +
                                      std::to_string(requirement));
}

void AchievementBase::Claim() {
    GameData& game = GameData::instance();
    // Reward depends on the current level, so it must be read before OnRewardClaimed raises that
    // level; the redraw comes last to show the new one.
    game.SetCoin(game.coin() + Reward());
    OnRewardClaimed();
    LoadQuest();
    Wenlo::Audio::Play(Wenlo::AudioList::BuyItem, Wenlo::AudioCategory::SoundEffect);
}
