#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"

class Space;

// Shows a new player the first moves: a pulsing hand points at the tap control until the
// first tap, then at a box until one is opened, then glides between two equal cats until the
// first merge. A step the player has already done is skipped, and where its own target can do
// nothing now (the tap control on a full board, no box, no pair) the hand shows the next move
// that can. Once done it never returns. It catches no presses.
class FirstRunHint : public Engine::Component {
  public:
    enum class Step : int32_t { Tap, OpenBox, Merge, Done };
    // The preference that keeps the step reached, so the hint goes on where it was left.
    static constexpr std::string_view preferenceKey = "FirstRunHint";

    Engine::Ref<Engine::RectTransform> hand;
    Engine::Ref<Engine::RectTransform> tapControl;

    Step step() const { return step_; }
    // Where the fingertip is, in screen points; none while the hand is hidden.
    std::optional<glm::vec2> pointedAt() const;

    void Start() override;
    void Update() override;

  private:
    enum class Target { TapControl, Box, Pair };

    // The furthest step the player's moves since the start have reached.
    Step Reached() const;
    void Enter(Step step);
    void FindTargets();
    bool Find(Target target);
    void Show(glm::vec2 screen, float beat);

    Step step_ = Step::Done;
    // The taps, opened boxes and merges counted when the hint started.
    int32_t taps_ = 0;
    int32_t opened_ = 0;
    int32_t merged_ = 0;
    std::optional<glm::vec2> from_;
    std::optional<glm::vec2> to_; // the second cat of a pair
    float time_ = 0;
    float searchIn_ = 0;
};
