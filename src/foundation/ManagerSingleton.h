#pragma once

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace Wenlo {

// A scene component that survives scene loads; a second copy removes its whole object.
template <class T> class ManagerSingleton : public Engine::Component {
  public:
    static inline Engine::Ref<T> instance;

    void Awake() override {
        if (instance) {
            gameObject().scene().Destroy(gameObject());
            return;
        }
        instance = Engine::Ref<T>(this->template GetComponent<T>());
        gameObject().DontDestroyOnLoad();
    }
};

} // namespace Wenlo
