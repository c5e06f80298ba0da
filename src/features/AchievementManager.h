/*
 * Routes progress events to achievement rows. Each private handler names one achievement type, and
 * UpdateProgress searches achievementBases for a row of that type and has it redraw itself.
 */
#pragma once

#include <typeinfo>
#include <vector>

#include "features/AchievementBase.h"
#include "features/AchievementMembers.h"
#include "foundation/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// The achievement panel and its six rows; a row is redrawn when its progress changes.
class AchievementManager : public Wenlo::Singleton<AchievementManager> {
  public:
    Engine::Ref<Engine::GameObject> achievementHandler;
    std::vector<Engine::Ref<AchievementBase>> achievementBases;

    // Redraws the first row whose exact type is T.
    template <class T> void UpdateProgress() {
        // typeid compares the dynamic type, so a row of a class derived from T does not match. If
        // two rows share a type, only the earlier one is redrawn; with no match nothing happens.
        for (const auto& ref : achievementBases)
            if (AchievementBase* row = ref.get(); row && typeid(*row) == typeid(T)) {
                row->LoadQuest();
                return;
            }
    }

    void OpenAchievements();
    void CloseAchievements();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Named handlers give OnEnable and OnDisable the same member pointer to add and remove.
    void RedrawBuyCat() { UpdateProgress<AchievementBuyCat>(); }
    void RedrawFuseCat() { UpdateProgress<AchievementFuseCat>(); }
    void RedrawOpenBox() { UpdateProgress<AchievementOpenBox>(); }
    void RedrawTapBox() { UpdateProgress<AchievementTapBox>(); }
    void RedrawReachLevel() { UpdateProgress<AchievementReachLevel>(); }
    void RedrawReachCat() { UpdateProgress<AchievementReachCat>(); }
};
