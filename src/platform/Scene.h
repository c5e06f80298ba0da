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
#include "platform/ObjectHost.h"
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
class Scene final : public ObjectHost {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene game code talks to; there is one at a time.
    static Scene& active();
    static Scene* current() { return static_cast<Scene*>(ObjectHost::current()); }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr) override;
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

    CoroutineScheduler& coroutines() override { return coroutines_; }
    TweenSystem& tweens() { return tweens_; }
    PointerRouter& pointer() { return pointer_; }
    Keyboard& keyboard() { return keyboard_; }
    size_t objectCount() const { return objects_.size(); }

  private:
    void Register(Component& component) override;
    void Activate(Component& component) override;
    void Deactivate(Component& component) override;
    void RunAwake(Component& component);
    void RunPendingStarts();
    void DestroyNow(GameObject& object);
    void Forget(GameObject& object);
    void ForgetHitArea(Component& component);
    void CloseConstruction();
    void RefreshSteps(Component& component) override;
    void RefreshSteps(GameObject& object) override;

    std::vector<std::unique_ptr<GameObject>> objects_;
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

    CoroutineScheduler coroutines_;
    TweenSystem tweens_;
    PointerRouter pointer_;
    Keyboard keyboard_;
};

} // namespace Engine
