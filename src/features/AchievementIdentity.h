#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"

// The widgets of one achievement row; its AchievementBase draws them and claims its reward.
class AchievementIdentity : public Engine::Component {
  public:
    Engine::Ref<Engine::GameObject>
        achievementGroup; // progress, reward and claim; hidden once cleared
    Engine::Ref<Engine::Button> claimReward;
    Engine::Ref<Engine::Image> lockedIcon; // shown only while the achievement is at level 0
    Engine::Ref<Engine::Image> progressFiller;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> lockIcon;
    Engine::Ref<Engine::Text> rewardDisplayer;
    Engine::Ref<Engine::Text> requirementDisplayer;
    Engine::Ref<Engine::Text> questNameDisplayer;
    Engine::Ref<Engine::Text> questDescDisplayer;
};
