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
    // Changes whenever an object moves in the tree or a canvas is added or destroyed: the
    // canvases in tree order, kept, are good while it stays.
    uint64_t canvasTreeRevision() const { return canvasTreeRevision_; }

  protected:
    ObjectHost() = default;
    ~ObjectHost() = default;
    ObjectHost(const ObjectHost&) = delete;
    ObjectHost& operator=(const ObjectHost&) = delete;

    std::vector<Transform*> roots_;
    uint64_t canvasTreeRevision_ = 0;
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
