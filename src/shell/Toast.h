#pragma once

#include <string_view>

#include "foundation/Singleton.h"
#include "platform/Object.h"
#include "platform/Text.h"

// A short message over everything, such as where a screenshot went, that fades by itself and
// catches no presses.
class Toast : public Wenlo::Singleton<Toast> {
  public:
    static constexpr float kShowTime = 2.5f;
    static constexpr float kFadeTime = 0.4f;

    Engine::Ref<Engine::Text> message;
    // The strip's least height; a message of more lines (a file's path) makes it taller.
    float leastHeight = 130;

    void Show(std::string_view text);
    bool showing() const;
    void Update() override;

  private:
    float left_ = 0;
};
