/*
 * Turns experience into levels and levels into open board spaces. A board event calls Refresh,
 * which announces the change, and once the requirement is met raises the level, empties the
 * experience, opens a space if one is left and calls itself again for the new level.
 */
#include "progression/Levels.h"

#include "board/BoardEvents.h"
#include "board/Map.h"
#include "board/Space.h"
#include "config/GameConfig.h"
#include "foundation/Audio.h"
#include "platform/Log.h"
#include "platform/Statics.h"
#include "state/GameData.h"

ENGINE_ON_RESET(ForgetLevelListeners) {
    Levels::onExperienceChange.Clear();
    Levels::onLevelUp.Clear();
    Levels::onSpaceOpen.Clear();
}

int32_t Levels::Requirement() {
    const auto& levels = GameConfig::instance()->levelData.levels;
    const int32_t level = GameData::instance().level;
    return level >= 0 && level < static_cast<int32_t>(levels.size())
               ? levels[static_cast<size_t>(level)].experienceRequire
               : 0;
}

void Levels::OnEnable() {
    BoardEvents::onExperienceChange.Add(this, &Levels::Refresh);
}

void Levels::OnDisable() {
    BoardEvents::onExperienceChange.Remove(this, &Levels::Refresh);
}

void Levels::Refresh() {
    onExperienceChange.Invoke();
    const int32_t requirement = Requirement();
    GameData& game = GameData::instance();
    // A requirement of 0 has to stop here: past the last level even 0 experience would meet it,
    // and Refresh would call itself without end.
    if (requirement < 1 || game.experience < requirement) return;

    game.level += 1;
    // Listeners see the new level but still the old experience, which is emptied afterwards.
    onLevelUp.Invoke();
    game.experience = 0; // what lies beyond the requirement is dropped
    const auto& spaces = GameConfig::instance()->mapData.mapObjects;
    if (game.unlockedSpace < static_cast<int32_t>(spaces.size())) {
        Engine::Debug::Log("Unlock new space, tell Map unlock new spaces");
        // The number sent is the count before it rises: with 3 spaces unlocked, space 3 is
        // announced, the count becomes 4 and spaces[3] reloads its state.
        onSpaceOpen.Invoke(game.unlockedSpace);
        Wenlo::Audio::Play(Wenlo::AudioList::LevelUp, Wenlo::AudioCategory::SoundEffect);
        game.unlockedSpace += 1;
        Map& map = *Map::instance;
        map.spaces[static_cast<size_t>(game.unlockedSpace - 1)]->LoadState(game.unlockedSpace - 1);
        map.RefreshMapSize(false);
    }
    // This second pass tells listeners about the emptied experience.
    Refresh();
}
