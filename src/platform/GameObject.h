#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace Engine {

class ObjectHost;
class Scene;
class Transform;

// A named node of the scene with a transform and components. The scene owns it; refer to
// one that may be destroyed through Ref<GameObject>.
class GameObject : public Object {
  public:
    // Makes a new object in the active scene, under parent (or at the root).
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Survives later scene loads (a root object only, as its children come along).
    void DontDestroyOnLoad();
    bool survivesSceneLoads() const { return survivesLoads_; }

    template <class T, class... A> T& AddComponent(A&&... args);
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Scene;
    friend class Component;
    friend class Transform;

    // The scene that holds it, twice: as game code reaches it (scene()) and as the tree's own
    // steps ask it (ObjectHost).
    GameObject(Scene& scene, ObjectHost& host, std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy(bool parentActive);
    // Whether it is a quiet leaf: no steps, no component to call when switched, no sequence,
    // no children (most of a panel's pictures and texts). Switching its parent only sets its
    // flag. Told of each change of its counts below and of its children.
    void RefreshQuiet();

    Scene* scene_;
    ObjectHost* host_;
    std::string name_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // Its components whose class takes a step: an object with none is in no step list.
    size_t steppers_ = 0;
    // Its components that are not settled: with none, switching it on calls no component,
    // and switching it off none either while no component has run a sequence.
    size_t unsettled_ = 0;
    size_t sequencers_ = 0;
    size_t sceneIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool quiet_ = false;
    bool survivesLoads_ = false;
    bool destroyPending_ = false;
};

} // namespace Engine

#include "platform/GameObject.inl"
