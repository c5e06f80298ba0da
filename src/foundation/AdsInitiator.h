#pragma once

#include "foundation/ManagerSingleton.h"
#include "foundation/Monetization.h"
#include "platform/Coroutine.h"

namespace Wenlo {

// Brings one ad adapter up, then the facade, at the end of the frame it starts in, so that
// every start step of the scene has run before the adapters subscribe.
template <class T> class AdsInitiator : public ManagerSingleton<T> {
  public:
    // Initialises the adapter's settings asset.
    virtual void Init() = 0;

    void Start() override { this->StartCoroutine(StartSequence()); }

  private:
    Engine::Coroutine StartSequence() {
        co_await Engine::WaitForEndOfFrame{};
        this->Init();
        Monetization::Init();
    }
};

} // namespace Wenlo
