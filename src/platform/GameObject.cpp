#include "platform/GameObject.h"

#include <cassert>

#include "platform/ObjectHost.h"

namespace Engine {

// Most objects hold two to four components: room for four at once spares the list's regrowths
// (a start builds some 2,000 components, and each regrowth was an allocation and a free).
GameObject::GameObject(Scene& scene, ObjectHost& host, std::string name)
    : scene_(&scene), host_(&host), name_(std::move(name)) {
    components_.reserve(4);
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    ObjectHost* host = ObjectHost::current();
    assert(host && "no scene is running");
    return host->CreateObject(std::move(name), parent);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.gameObject_ = this;
    attached.transform_ = transform_;
    components_.push_back(std::move(component));
    if (attached.updates_ || attached.lateUpdates_) ++steppers_;
    ++unsettled_; // not started yet
    RefreshQuiet();
    attached.Attached();
    host_->Register(attached);
    return attached;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    RefreshActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (steppers_ > 0) host_->RefreshSteps(*this);
    // Settled components (most of a panel's: its pictures, texts and transforms) need nothing
    // when switched on, and only their sequences stopped when switched off.
    const bool callsSome = unsettled_ > 0 || (!now && sequencers_ > 0);
    // Index loops: steps may add components or children while we walk.
    for (size_t i = 0; callsSome && i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (now) {
            if (!component.settled()) host_->Activate(component);
        } else {
            component.StopAllCoroutines();
            if (!component.settled()) host_->Deactivate(component);
        }
    }
    const auto& children = transform_->children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        if (child.quiet_)
            child.activeInHierarchy_ = now && child.activeSelf_;
        else
            child.RefreshActiveInHierarchy(now);
    }
}

void GameObject::RefreshQuiet() {
    quiet_ =
        steppers_ == 0 && unsettled_ == 0 && sequencers_ == 0 && transform_->children().empty();
}

void GameObject::DontDestroyOnLoad() {
    Transform* root = transform_;
    while (root->parent())
        root = root->parent();
    root->gameObject().survivesLoads_ = true;
}

} // namespace Engine
