#pragma once

#include <glm/vec2.hpp>

#include "platform/Component.h"
#include "platform/Object.h"

namespace Engine {

class SpriteRenderer;

// A box in the object's local plane that catches pointer presses in the world. Of several
// under the pointer, the one whose sprite is drawn on top gets the press.
class HitArea : public Component {
  public:
    HitArea() { pointerKind_ = PointerKind::HitArea; }
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 offset{0.0f, 0.0f};
    Ref<SpriteRenderer> drawOrder;

    bool ContainsWorldPoint(const glm::vec2& point) const;
    int order() const;
};

} // namespace Engine
