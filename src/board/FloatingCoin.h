#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

// The paid amount rising from a space and fading; a pooled screen element.
class FloatingCoin : public Engine::Component {
  public:
    Engine::Ref<Engine::Text> displayer;
    Engine::Ref<Engine::Image> render;

    Engine::RectTransform& rectTransform();
    // Returns the showing's number, by which its space may end it early.
    uint32_t Show(const glm::vec3& position, std::string_view value);
    // Back to the pool at once, if it still shows that number.
    void End(uint32_t showing);

  private:
    uint32_t showing_ = 0;
    Engine::Coroutine Rise(glm::vec3 target);

    Engine::Ref<Engine::RectTransform> _rectTransform;
};
