#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Component;
class CoroutineScheduler;
class GameObject;
class Transform;

// What the objects of the tree, their components and transforms ask of the scene that holds
// them: the scene implements it, so the tree's own files need not know the scene.
class ObjectHost {
  public:
    // The host of the scene game code talks to, or null while none runs.
    static ObjectHost* current() { return current_; }

    virtual GameObject& CreateObject(std::string name, Transform* parent = nullptr) = 0;
    virtual CoroutineScheduler& coroutines() = 0;

    const std::vector<Transform*>& roots() const { return roots_; }
    // Changes whenever the tree changes under a canvas (an object made, moved, put last or
    // destroyed there, a component added or removed there) or a canvas comes, goes or moves:
    // the screen's trees, kept flat for the pointer, are good while it stays.
    uint64_t screenTreeRevision() const { return screenTreeRevision_; }
    // What the tree cannot see itself: a graphic that became a target or stopped being one.
    void ScreenTreeChanged() { ++screenTreeRevision_; }
    // Changes whenever a watched transform or its rectangle is set to another placement
    // (Transform::WatchPlacement): the places of the screen's targets are good while it stays.
    uint64_t screenPlacementRevision() const { return screenPlacementRevision_; }
    // Every hit area of the tree's objects, in the order they came.
    const std::vector<Component*>& hitAreas() const { return hitAreas_; }

  protected:
    ObjectHost() = default;
    ~ObjectHost() = default;
    ObjectHost(const ObjectHost&) = delete;
    ObjectHost& operator=(const ObjectHost&) = delete;

    std::vector<Transform*> roots_;
    uint64_t screenTreeRevision_ = 0;
    uint64_t screenPlacementRevision_ = 0;
    std::vector<Component*> hitAreas_;
    static inline ObjectHost* current_ = nullptr;

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // A component came; it is awoken now, or when the open construction closes.
    virtual void Register(Component& component) = 0;
    virtual void Activate(Component& component) = 0;
    virtual void Deactivate(Component& component) = 0;
    // Puts the component in or takes it out of the step lists after one of its flags changed.
    virtual void RefreshSteps(Component& component) = 0;
    virtual void RefreshSteps(GameObject& object) = 0;
};

} // namespace Engine
