#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Canvas;
class GameObject;
class Graphic;
class ObjectHost;
class Transform;

// Finds the screen element on top under a point. The canvases' trees are kept flat, each in
// the order the hit test walks it, and made again only when the tree under a canvas changes
// or a graphic becomes a target or stops being one (ObjectHost::screenTreeRevision): a tree
// without a target is passed over whole (most of the screen: texts, pictures, frames). What
// may change between presses without that (an object shown or hidden, a graphic switched
// off, a rectangle moved, a canvas's order) is read anew at each test, so the answer is the
// walk's: the last drawn element that takes the pointer.
class ScreenHitIndex {
  public:
    Graphic* Topmost(const ObjectHost& tree, const glm::vec2& screen);

    // Where a transform's points land in the world (linear part and offset), and its
    // rectangle's size: made once per object on the way down the tree. While nothing above
    // is turned the linear part is a scale per axis, kept as such.
    struct Placement {
        glm::vec3 scale{1.0f}; // when not turned
        glm::vec3 offset{0.0f};
        glm::vec2 size{0.0f};
        bool turned = false;
        bool sized = false; // the transform is a rectangle's
        glm::mat3 linear;   // when turned
    };

  private:
    // One object of a canvas's tree. The entries list an object, then its children's trees
    // from the last drawn to the first, so a walk forwards meets the topmost elements first.
    struct Entry {
        Transform* transform;
        GameObject* object;
        uint32_t end;      // one past the last entry of its tree
        int32_t parent;    // its parent's entry, or -1 for the canvas
        uint32_t graphics; // its graphics in graphics_, the last added first
        uint16_t graphicCount;
        bool targetsInTree; // a graphic of its tree is a raycast target, switched on or not
    };
    struct CanvasTree {
        Canvas* canvas;
        uint32_t begin, end; // its entries
    };

    void Rebuild(const ObjectHost& tree);
    void Add(Transform& t, int32_t parent);
    Graphic* TopIn(const CanvasTree& canvas, const glm::vec2& point);
    Graphic* TargetOf(const Entry& entry) const;

    std::vector<CanvasTree> canvases_; // in tree order
    std::vector<Entry> entries_;
    std::vector<Graphic*> graphics_;
    // Kept between tests so that a test allocates nothing.
    std::vector<uint32_t> active_;
    std::vector<Placement> placements_;
    std::vector<uint32_t> pending_;
    std::vector<Graphic*> pendingTargets_;
    uint64_t revision_ = 0;
    bool built_ = false;
};

} // namespace Engine
