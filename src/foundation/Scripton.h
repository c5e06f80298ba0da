#pragma once

#include <string>

#include "foundation/String.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Object.h"

namespace Wenlo {

// A component nobody places in a scene: made in code on first use, on an object of its own
// named after T (`static constexpr std::string_view typeName`), which survives scene loads.
template <class T> class Scripton : public Engine::Component {
  public:
    static inline Engine::Ref<T> _instance;

    static T& instance() {
        if (T* live = _instance.get()) return *live;
        Engine::GameObject& object = Engine::GameObject::Create(std::string(T::typeName));
        T& made = object.AddComponent<T>();
        _instance = Engine::Ref<T>(made);
        object.DontDestroyOnLoad();
        return made;
    }

    static void Init() {
        if (_instance) return;
        T& made = instance();
        Engine::Debug::Log(
            String::color(made.gameObject().name() + " Initialized.", Engine::Colors::blue));
    }
};

} // namespace Wenlo
