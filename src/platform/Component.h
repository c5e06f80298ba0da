#pragma once

#include <cstdint>

#include "platform/Coroutine.h"
#include "platform/Object.h"

namespace Engine {

class GameObject;
class ObjectHost;
class Transform;

// A behaviour attached to a game object. The scene calls the virtual steps:
//   Awake once, when the object is first active (after the whole tree it came with exists);
//   OnEnable each time it becomes active and enabled (before Start on the first run);
//   Start once, before its first Update; Update and LateUpdate each frame while active;
//   OnDisable when it stops being active or enabled; OnDestroy when it goes.
// Within a phase, components are called in creation order.
class Component : public Object {
  public:
    GameObject& gameObject() const { return *gameObject_; }
    // Its object's transform, kept beside the object: asked on every move of every frame.
    Transform& transform() const { return *transform_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    CoroutineHandle StartCoroutine(Coroutine coroutine);
    void StopCoroutine(CoroutineHandle handle);
    // Most components run none: an object switched off passes over them at once.
    void StopAllCoroutines() {
        if (coroutines_.running != 0) StopRunningCoroutines();
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // The kinds that the pointer's routing looks for on every object it walks: told by a tag
    // set in their constructors, as a cast per component made every press a search.
    enum class PointerKind : uint8_t { Other, Graphic, HitArea, Canvas, Button };
    PointerKind pointerKind() const { return pointerKind_; }

  protected:
    // The scene that holds it, as the tree's own parts ask it.
    ObjectHost& host() const;

    PointerKind pointerKind_ = PointerKind::Other;

  private:
    friend class GameObject;
    friend class Scene;
    friend class StepList;

    // Called as the component joins its object, before any step.
    virtual void Attached() {}
    void StopRunningCoroutines();

    // Nothing of its own runs when its object is switched on or off: started (so awoken), and
    // its class has no OnEnable or OnDisable. Its onEnableCalled_ is read no more: enabling it
    // would call nothing and queue no start.
    bool settled() const { return !switches_ && started_; }

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    size_t sceneIndex_ = 0;
    bool enabled_ = true;
    bool awakePending_ = false; // created inside a construction that has not closed yet
    bool awoken_ = false;
    bool onEnableCalled_ = false;
    bool started_ = false;
    // The class has its own Update / LateUpdate, so the scene's step lists take it.
    bool updates_ = true;
    bool lateUpdates_ = true;
    // The class has its own OnEnable / OnDisable: switching its object on or off calls them.
    bool switches_ = true;
    bool stepping_ = false;    // in the step lists: started, enabled, active and not destroyed
    CoroutineHost coroutines_; // the sequences running on it
    bool sequences_ = false;   // has run a sequence: its object counts it among its sequencers
};

} // namespace Engine
