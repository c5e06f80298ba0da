#pragma once

#include <typeinfo>
#include <vector>

#include "features/AVBase.h"
#include "features/AVMembers.h"
#include "foundation/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// The achievement panel and its six rows; a row is redrawn when its progress changes.
class AVManager : public Wenlo::Singleton<AVManager> {
  public:
    Engine::Ref<Engine::GameObject> avHandler;
    std::vector<Engine::Ref<AVBase>> archivementBases;

    // Redraws the first row whose exact type is T.
    template <class T> void UpdateProgress() {
        for (const auto& ref : archivementBases)
            if (AVBase* row = ref.get(); row && typeid(*row) == typeid(T)) {
                row->LoadQuest();
                return;
            }
    }

    void OpenAV();
    void CloseAV();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void RedrawBuyCat() { UpdateProgress<AVBuyCat>(); }
    void RedrawFuseCat() { UpdateProgress<AVFuseCat>(); }
    void RedrawOpenBox() { UpdateProgress<AVOpenBox>(); }
    void RedrawTapBox() { UpdateProgress<AVTapBox>(); }
};
