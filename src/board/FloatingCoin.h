#pragma once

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
    void Show(const glm::vec3& position, std::string_view value);

  private:
    Engine::Coroutine Rise(glm::vec3 target);

    Engine::Ref<Engine::RectTransform> _rectTransform;
};
