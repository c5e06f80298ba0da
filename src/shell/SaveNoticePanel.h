#pragma once

#include "foundation/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Text.h"

// Shows what the file layer told about the saved game (SaveNotices.h) in a panel of the game,
// which the player closes: nothing waits for it, unlike a message box of the desktop.
class SaveNoticePanel : public Wenlo::Singleton<SaveNoticePanel> {
  public:
    Engine::Ref<Engine::GameObject> panel;
    Engine::Ref<Engine::Text> message;

    void Update() override;
    void Close();
};
