#pragma once

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class ParticleSystem;
class Scene;
class SpriteRenderer;
class Transform;

// What one frame draws, gathered in one walk over the active part of the scene.
struct DrawList {
    std::vector<const SpriteRenderer*> sprites;   // by sorting order, then scene order
    std::vector<const ParticleSystem*> particles; // alive ones, in scene order
    std::vector<const Canvas*> canvases;          // by sorting order, then scene order
    std::vector<const Graphic*> dimmed;           // of buttons that are not interactable

    void Collect(const Scene& scene);
    bool IsDimmed(const Graphic& graphic) const;

  private:
    void Visit(const Transform& transform);
};
} // namespace Engine
