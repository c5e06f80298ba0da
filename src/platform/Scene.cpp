/*
 * Takes components from creation through Awake, OnEnable and Start to their removal. New ones are
 * activated at once or held until the outermost Construction closes; activation queues Start,
 * which the next Update runs ahead of the steps. Destroy only queues, and the end of the frame
 * carries it out. Removed components leave null slots in components_, so the index each other
 * component holds stays right until the list is closed up.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <cassert>

#include "platform/Time.h"

namespace Engine {

Scene::Scene() {
    current_ = this;
}

Scene::~Scene() {
    // The app ends: every object gets its disable and destroy steps, so listeners unhook.
    std::vector<Transform*> roots = roots_;
    // Walks a copy, since DestroyNow detaches each root and so can change roots_ during the loop.
    for (Transform* root : roots)
        DestroyNow(root->gameObject());
    // A scene made later may have taken over current_, which must then stay.
    if (current_ == this) current_ = nullptr;
}

Scene& Scene::active() {
    assert(current_ && "no scene is running");
    return static_cast<Scene&>(*current_);
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, *this, std::move(name)));
    GameObject& object = *owned;
    object.sceneIndex_ = objects_.size();
    objects_.push_back(std::move(owned));

    auto transform = std::make_unique<Transform>();
    transform->updates_ = kDeclaresUpdate<Transform>;
    transform->lateUpdates_ = kDeclaresLateUpdate<Transform>;
    transform->switches_ = kDeclaresOnEnable<Transform> || kDeclaresOnDisable<Transform>;
    object.transform_ = transform.get();
    object.activeInHierarchy_ = parent ? parent->gameObject().activeInHierarchy() : true;
    transform->parent_ = parent;
    if (parent) {
        parent->children_.push_back(transform.get());
        parent->gameObject().RefreshQuiet();
    } else
        roots_.push_back(transform.get());
    // Attached last: registration asks for the canvas above and the active state, so the parent
    // link and flag must already be set.
    object.Attach(std::move(transform));
    return object;
}

// A component comes with every object (its transform first), so this also sees an object made.
void Scene::Register(Component& component) {
    // ScreenHitIndex compares this count with the one it was built from and rebuilds when they
    // differ.
    if (component.pointerKind() == Component::PointerKind::Canvas ||
        component.gameObject().transform().InCanvas())
        ++screenTreeRevision_;
    if (component.pointerKind() == Component::PointerKind::HitArea) hitAreas_.push_back(&component);
    component.sceneIndex_ = components_.size();
    components_.push_back(&component);
    if (constructionDepth_ > 0) {
        // Makes Activate return early, so nothing can wake the component before the construction
        // closes.
        component.awakePending_ = true;
        pendingAwake_.emplace_back(component);
    } else {
        Activate(component);
    }
}

// Can be called again at no cost: awoken_ and onEnableCalled_ let each step run only when due.
// Both flags are set before their callback, so a callback that leads back here does not run twice.
void Scene::Activate(Component& component) {
    if (component.awakePending_ || !component.gameObject().activeInHierarchy()) return;
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
        // Awake may have switched its own object off; OnEnable then waits for the next activation.
        if (!component.gameObject().activeInHierarchy()) return;
    }
    if (component.enabled_ && !component.onEnableCalled_) {
        component.onEnableCalled_ = true;
        component.OnEnable();
        if (!component.started_) pendingStart_.emplace_back(component);
    }
}

// OnDisable runs only to match an earlier OnEnable, so a component that was never enabled gets
// none.
void Scene::Deactivate(Component& component) {
    if (!component.onEnableCalled_) return;
    component.onEnableCalled_ = false;
    component.OnDisable();
}

Scene::Construction::Construction(Scene& scene) : scene_(scene) {
    ++scene_.constructionDepth_;
}

Scene::Construction::~Construction() {
    scene_.CloseConstruction();
}

void Scene::CloseConstruction() {
    // With two constructions open, closing the inner one takes the depth from 2 to 1 and runs
    // nothing; the outer one takes it to 0.
    if (--constructionDepth_ > 0) return;
    std::vector<Ref<Component>> waiting;
    // Swapped out because an Awake may open a construction of its own, which would add to
    // pendingAwake_ during the loop.
    waiting.swap(pendingAwake_);
    // All flags are cleared before the first Awake, so an Awake that switches on a later object
    // can activate its components.
    for (Ref<Component>& ref : waiting)
        if (Component* component = ref.get()) component->awakePending_ = false;
    for (Ref<Component>& ref : waiting)
        if (Component* component = ref.get()) Activate(*component);
}

void Scene::RefreshSteps(Component& component) {
    // A class that takes no step is in no list: its flags change nothing here.
    if (!component.updates_ && !component.lateUpdates_) return;
    // The last condition fails once the component's slot is nulled; destruction relies on this to
    // take it out of the step lists.
    const bool stepping = component.started_ && component.enabled_ &&
                          component.gameObject_->activeInHierarchy_ &&
                          components_[component.sceneIndex_] == &component;
    if (stepping == component.stepping_) return;
    component.stepping_ = stepping;
    if (component.updates_) stepping ? updates_.Insert(component) : updates_.Remove(component);
    if (component.lateUpdates_)
        stepping ? lateUpdates_.Insert(component) : lateUpdates_.Remove(component);
}

void Scene::RefreshSteps(GameObject& object) {
    for (const auto& component : object.components_)
        RefreshSteps(*component);
}

void Scene::RunPendingStarts() {
    // A Start may enable further components. They land in the emptied pendingStart_ and wait for
    // the next frame's starts.
    startScratch_.swap(pendingStart_);
    for (Ref<Component>& ref : startScratch_) {
        Component* component = ref.get();
        // Components that went inactive meanwhile are queued again by their next OnEnable.
        if (!component || component->started_ || !component->isActiveAndEnabled()) continue;
        // Set before RefreshSteps, which reads it, so the component gets its first Update in this
        // same frame. It also skips a second queue entry, left when a component was disabled and
        // enabled again before starting.
        component->started_ = true;
        // The owner counts its unsettled components. One that settles here leaves the count now;
        // one destroyed unsettled leaves it at the end of the frame.
        if (component->settled()) {
            --component->gameObject_->unsettled_;
            component->gameObject_->RefreshQuiet();
        }
        RefreshSteps(*component);
        component->Start();
    }
    startScratch_.clear();
}

void Scene::Update(float deltaTime) {
    Time::Advance(deltaTime);
    RunPendingStarts();
    pointer_.Dispatch(*this);
    updates_.Run(&Component::Update);
    coroutines_.ResumeAfterUpdate();
    tweens_.Advance();
    lateUpdates_.Run(&Component::LateUpdate);
}

void Scene::UpdateInBackground() {
    pointer_.Dispatch(*this, PointerRouter::Reach::ScreenOnly);
}

void Scene::EndFrame() {
    // Resumed before the destroy queues are worked off, so what these sequences destroy still goes
    // this frame.
    coroutines_.ResumeEndOfFrame();
    EndFrameInBackground();
}

void Scene::EndFrameInBackground() {
    keyboard_.EndFrame();
    // Indexed because OnDisable or OnDestroy may queue more, which this same loop then handles. A
    // component queued twice is gone at its second entry and is skipped.
    for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
        Component* component = componentDestroyQueue_[i].get();
        if (!component) continue;
        component->StopAllCoroutines();
        Deactivate(*component);
        if (component->awoken_) component->OnDestroy();
        GameObject& owner = component->gameObject();
        // Nulled before RefreshSteps, which would otherwise leave a running component in the step
        // lists.
        components_[component->sceneIndex_] = nullptr;
        RefreshSteps(*component);
        ++destroyedComponents_;
        if (owner.transform().InCanvas()) ++screenTreeRevision_;
        ForgetHitArea(*component);
        if (component->updates_ || component->lateUpdates_) --owner.steppers_;
        if (!component->settled()) --owner.unsettled_;
        if (component->sequences_) --owner.sequencers_;
        // Frees the component, so everything that reads its flags must come before this.
        std::erase_if(owner.components_, [&](const auto& c) { return c.get() == component; });
        owner.RefreshQuiet();
    }
    componentDestroyQueue_.clear();
    // A component that an OnDestroy queues from here on waits for the next frame's end.
    for (size_t i = 0; i < destroyQueue_.size(); ++i)
        if (GameObject* object = destroyQueue_[i].get()) DestroyNow(*object);
    destroyQueue_.clear();
    coroutines_.Compact();
    // Closed up only once half of the list is holes: a frame that destroys one cat would
    // otherwise walk every component of the scene.
    if (destroyedComponents_ > 0 && destroyedComponents_ * 2 >= components_.size()) {
        // With 100 slots, 49 holes stay and the 50th closes the list. The rest are then
        // renumbered, as every sceneIndex_ must name its own slot.
        std::erase(components_, nullptr);
        for (size_t i = 0; i < components_.size(); ++i)
            components_[i]->sceneIndex_ = i;
        destroyedComponents_ = 0;
    }
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Scene::Destroy(Component& component) {
    if (dynamic_cast<Transform*>(&component)) return; // a transform goes with its object
    componentDestroyQueue_.emplace_back(component);
}

// Children go first, from a copy as each detaches itself, so their OnDestroy still finds the
// parent in place.
void Scene::DestroyNow(GameObject& object) {
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children)
        DestroyNow(child->gameObject());
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        component.StopAllCoroutines();
        Deactivate(component);
        if (component.awoken_) component.OnDestroy();
    }
    object.transform().Detach();
    Forget(object);
}

void Scene::ForgetHitArea(Component& component) {
    if (component.pointerKind() == Component::PointerKind::HitArea)
        std::erase(hitAreas_, &component);
}

void Scene::Forget(GameObject& object) {
    for (const auto& component : object.components_) {
        ForgetHitArea(*component);
        components_[component->sceneIndex_] = nullptr;
        RefreshSteps(*component);
        ++destroyedComponents_;
    }
    size_t index = object.sceneIndex_;
    // Removal without shifting: taking index 1 out of five objects moves the last into slot 1 and
    // renumbers it, and the pop frees the removed object with its components.
    std::swap(objects_[index], objects_.back());
    objects_[index]->sceneIndex_ = index;
    objects_.pop_back();
}

void Scene::LoadScene(const std::function<void()>& build) {
    std::vector<Transform*> roots = roots_;
    // Only roots are asked, so a marked object below an unmarked root is destroyed with it.
    for (Transform* root : roots)
        if (!root->gameObject().survivesSceneLoads()) DestroyNow(root->gameObject());
    Construction construction(*this);
    build();
}

GameObject* Scene::Find(std::string_view name) const {
    // Pushed in reverse so the first is popped first: roots A (with child A1) and B are tried as
    // A, A1, B. Inactive objects are found too.
    std::vector<Transform*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject().name() == name) return &t->gameObject();
        stack.insert(stack.end(), t->children().rbegin(), t->children().rend());
    }
    return nullptr;
}

void Scene::BroadcastPause(bool paused) {
    // The count is fixed first, so components made by a callback are not called in this round.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (component && component->awoken_ && component->gameObject().activeInHierarchy())
            component->OnApplicationPause(paused);
    }
}

void Scene::BroadcastQuit() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        // Unlike a pause, quitting also reaches awoken components on inactive objects.
        if (component && component->awoken_) component->OnApplicationQuit();
    }
}

} // namespace Engine
