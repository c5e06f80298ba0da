#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace Engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0; // x, y: the lower-left corner
};

// Layout of a screen element inside its parent rectangle, in canvas units (reference pixels).
// The object's Transform holds the pivot's position; anchoredPosition is that position
// relative to the anchor reference point in the parent.
class RectTransform : public Component {
  public:
    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    const glm::vec2& pivot() const { return pivot_; }
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    // As the transform's setters: inline, and told to the host only while watched.
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        Assign(anchorMin_, min);
        Assign(anchorMax_, max);
    }
    void SetPivot(glm::vec2 newPivot) { Assign(pivot_, newPivot); }
    // A new sizeDelta alone: the elements below follow their anchors (see Resize to keep them).
    void SetSizeDelta(glm::vec2 newSizeDelta) { Assign(sizeDelta_, newSizeDelta); }

    // Sets anchors, pivot, size and position at once.
    void Set(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 anchoredPosition,
             glm::vec2 sizeDelta);
    // Stretches over the whole parent.
    void Fill();
    // As Set, every element below keeping its place relative to its anchors (read all before
    // any size changes, as a child's place depends on its parent's rectangle). Allocates: for
    // a change of shape, not for every frame.
    void Reshape(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                 glm::vec2 anchoredPosition, glm::vec2 sizeDelta);
    // A new sizeDelta, as Reshape.
    void Resize(glm::vec2 newSizeDelta);

    glm::vec2 size() const;
    Rect rect() const; // relative to the pivot, in local units
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& position);

    // Bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(std::array<glm::vec3, 4>& corners) const;
    bool ContainsWorldPoint(const glm::vec2& point) const;

  private:
    void Attached() override;
    void Assign(glm::vec2& field, glm::vec2 value) { transform().Assign(field, value); }
    RectTransform* parentRect() const;
    glm::vec2 anchorReference() const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
};

} // namespace Engine
