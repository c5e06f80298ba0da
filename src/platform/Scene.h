#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CoroutineScheduler.h"
#include "platform/GameObject.h"
#include "platform/Keyboard.h"
#include "platform/PointerRouter.h"
#include "platform/StepList.h"
#include "platform/TweenSystem.h"

namespace Engine {

// The world of game objects. It owns every object, runs their steps in a fixed order each
// frame and destroys objects at the end of the frame in which Destroy was asked.
//
// Frame order: Start of new components, pointer presses/releases, Update, sequences waiting
// for seconds or the next frame, tweens, LateUpdate; (drawing); then EndFrame: sequences
// waiting for the end of the frame, deferred destruction.
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene game code talks to; there is one at a time.
    static Scene& active();
    static Scene* current() { return active_; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    GameObject* Find(std::string_view name) const;

    // While a construction is open, creation steps of new components wait; when the outermost
    // one closes they run in creation order. Templates and scene builders use it so that
    // creation steps see a fully wired tree.
    class Construction {
      public:
        explicit Construction(Scene& scene);
        ~Construction();
        Construction(const Construction&) = delete;
        Construction& operator=(const Construction&) = delete;

      private:
        Scene& scene_;
    };

    // Destroys everything not marked to survive loads, then builds the new scene.
    void LoadScene(const std::function<void()>& build);

    void Update(float deltaTime);
    void EndFrame();
    // A frame in the background: game time, steps, sequences and tweens stand still; presses
    // reach screen controls only (a full-screen ad's), and what was destroyed goes.
    void UpdateInBackground();
    void EndFrameInBackground();
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    const std::vector<Transform*>& roots() const { return roots_; }
    CoroutineScheduler& coroutines() { return coroutines_; }
    TweenSystem& tweens() { return tweens_; }
    PointerRouter& pointer() { return pointer_; }
    Keyboard& keyboard() { return keyboard_; }
    size_t objectCount() const { return objects_.size(); }
    // Changes whenever an object moves in the tree or a canvas is added or destroyed: the
    // canvases in tree order, kept, are good while it stays.
    uint64_t canvasTreeRevision() const { return canvasTreeRevision_; }

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void Register(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void RunAwake(Component& component);
    void RunPendingStarts();
    void DestroyNow(GameObject& object);
    void Forget(GameObject& object);
    void CloseConstruction();
    // Puts the component in or takes it out of the step lists after one of its flags changed.
    void RefreshSteps(Component& component);
    void RefreshSteps(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> components_; // creation order; null where destroyed
    StepList updates_;
    StepList lateUpdates_;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> startScratch_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    size_t destroyedComponents_ = 0;
    int constructionDepth_ = 0;
    uint64_t canvasTreeRevision_ = 0;

    CoroutineScheduler coroutines_;
    TweenSystem tweens_;
    PointerRouter pointer_;
    Keyboard keyboard_;

    static inline Scene* active_ = nullptr;
};

} // namespace Engine
