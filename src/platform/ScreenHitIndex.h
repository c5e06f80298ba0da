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

// Finds the screen element on top under a point. Each canvas's targets are kept in the order
// the hit test of its tree meets them (the last drawn first), each with the box it covers, in
// a grid of the canvas's area: a test looks only at the targets of the point's cell.
//
// The order is made again when the tree under a canvas changes or a graphic becomes a target
// or stops being one (ObjectHost::screenTreeRevision); the boxes when a transform they depend
// on, or its rectangle, is set to another placement (the transforms of trees that hold a
// target and those above a canvas are watched: ObjectHost::screenPlacementRevision). What
// changes without either (an object shown or hidden, a graphic switched off, a canvas's order
// or camera) is read at each test, so the answer is the walk's: the last drawn element that
// takes the pointer.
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
    // from the last drawn to the first.
    struct Entry {
        Transform* transform;
        GameObject* object;
        uint32_t end;      // one past the last entry of its tree
        int32_t parent;    // its parent's entry, or -1 for the canvas
        uint32_t graphics; // its graphics in graphics_, the last added first
        uint32_t changes;  // its transform's placementChanges when it was placed
        uint16_t graphicCount;
        bool target;        // one of its graphics is a raycast target, switched on or not
        bool targetsInTree; // it or an object of its tree is a target
    };
    // The cells a box covers, x0 to x1 and y0 to y1.
    struct Cells {
        uint8_t x0, x1, y0, y1;
        bool operator==(const Cells&) const = default;
    };
    // A target's box in its canvas's world, as two opposite corners of its rectangle bound it.
    struct Target {
        uint32_t entry;
        glm::vec2 low, high;
        Cells cells;
    };
    struct CanvasTree {
        Canvas* canvas = nullptr;
        uint32_t begin = 0, end = 0;               // its entries
        uint32_t targetsBegin = 0, targetsEnd = 0; // its targets, in the order a test meets them
        Placement above;                           // where what is above it places it
        // The grid over its targets' boxes: cell (x, y) lists its targets' indices in cells,
        // from cellStarts[y * side + x] to the next start.
        glm::vec2 origin{0.0f}, cellsPerUnit{0.0f};
        std::vector<uint32_t> cellStarts;
        std::vector<uint32_t> cells;
    };

    void Rebuild(const ObjectHost& tree);
    void Add(Transform& t, int32_t parent);
    void OrderTargets(CanvasTree& canvas);
    void Place(const ObjectHost& tree);
    void PlaceCanvas(CanvasTree& canvas);
    void PlaceChanged(CanvasTree& canvas);
    void PlaceTrees(uint32_t begin, uint32_t end, const Placement& above);
    bool BoxTargets(const CanvasTree& canvas, uint32_t begin, uint32_t end);
    Cells CellsOf(const CanvasTree& canvas, const Target& target) const;
    void FillCells(CanvasTree& canvas);
    uint32_t CellOf(const CanvasTree& canvas, const glm::vec2& point) const;
    Graphic* TopIn(const CanvasTree& canvas, const glm::vec2& point) const;
    Graphic* TargetOf(const Entry& entry) const;

    std::vector<CanvasTree> canvases_; // in tree order
    std::vector<Entry> entries_;
    std::vector<Graphic*> graphics_;
    std::vector<Target> targets_;
    // Kept between tests so that a test allocates nothing.
    std::vector<uint32_t> active_;
    std::vector<Placement> placements_;
    std::vector<uint32_t> pending_;
    uint64_t revision_ = 0;
    uint64_t placementRevision_ = 0;
    bool built_ = false;
    bool placed_ = false;
};

} // namespace Engine
