#pragma once

#include "platform/Component.h"
#include "platform/Coroutine.h"

namespace Wenlo {

class Corountine {
  public:
    // Starts the sequence on the component, as if the component started it itself.
    static Engine::CoroutineHandle Invoke(Engine::Coroutine sequence,
                                          Engine::Component& component) {
        return component.StartCoroutine(std::move(sequence));
    }
};

} // namespace Wenlo
