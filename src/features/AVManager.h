#pragma once

#include <vector>

#include "foundation/Singleton.h"
#include "platform/Object.h"

// One row of the achievement list; it redraws its progress on request.
class AVItem : public Engine::Component {
  public:
    virtual void Refresh() = 0;
};

class AVBuyCat : public AVItem {
  public:
    void Refresh() override {}
};
class AVFuseCat : public AVItem {
  public:
    void Refresh() override {}
};
class AVOpenBox : public AVItem {
  public:
    void Refresh() override {}
};
class AVTapBox : public AVItem {
  public:
    void Refresh() override {}
};
class AVReachCat : public AVItem {
  public:
    void Refresh() override {}
};
class AVReachLevel : public AVItem {
  public:
    void Refresh() override {}
};

// The achievement list.
class AVManager : public Wenlo::Singleton<AVManager> {
  public:
    std::vector<Engine::Ref<AVItem>> items;

    // Redraws every row of type T.
    template <class T> void UpdateProgress() {
        for (const auto& item : items)
            if (auto* row = dynamic_cast<T*>(item.get())) row->Refresh();
    }
};
