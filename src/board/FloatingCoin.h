#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "foundation/Singleton.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

// The paid amount rising from a space and fading; a pooled screen element.
class FloatingCoin final : public Engine::Component {
  public:
    Engine::Ref<Engine::Text> displayer;
    Engine::Ref<Engine::Image> render;

    Engine::RectTransform& rectTransform();
    // Returns the showing's number, by which its space may end it early.
    uint32_t Show(const glm::vec3& position, std::string_view value);
    // Back to the pool at once, if it still shows that number.
    void End(uint32_t showing);

    // Stopped, as a sequence of a hidden object is.
    void OnDisable() override { rising_ = false; }

  private:
    friend class RisingCoins;

    // One step of the rise, at once when it shows and then at the end of each frame; false
    // once it has ended (the text back in the pool) or was stopped.
    bool StepRise();

    uint32_t showing_ = 0;
    bool rising_ = false;
    bool listed_ = false; // among the rising texts of the layer
    float t_ = 0;
    float duration_ = 1;
    glm::vec3 start_{0.0f}, target_{0.0f};

    Engine::Ref<Engine::RectTransform> _rectTransform;
};

// On the coin layer: its rising texts, moved by one sequence at the end of each frame (a
// sequence for each text cost more than the text's move).
class RisingCoins : public Wenlo::Singleton<RisingCoins> {
  public:
    void Add(FloatingCoin& coin);
    void OnDisable() override { running_ = false; }

  private:
    Engine::Coroutine Rise();
    // One step of every rising text, outside the sequence (whose frame would hold the loop's
    // counters in memory); whether any still rises.
    bool StepAll();

    std::vector<Engine::Ref<FloatingCoin>> rising_;
    bool running_ = false;
};
