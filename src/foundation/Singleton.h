#pragma once

#include "platform/GameObject.h"
#include "platform/Object.h"

namespace Wenlo {

// A manager of the game scene that registers itself when the scene creates it. If a scene
// held two, the one created last would win.
template <class T> class Singleton : public Engine::Component {
  public:
    static inline Engine::Ref<T> instance;

    void Awake() override { instance = Engine::Ref<T>(this->template GetComponent<T>()); }
};

} // namespace Wenlo
