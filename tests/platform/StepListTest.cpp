// The scene steps only the components that are started, enabled and active, from lists it
// keeps as flags change. A step that changes another component's flags must give the same
// calls as a walk that read every component's flags when it reached it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

// Shared by the tests below, so each clears it after its warm-up frame and before the frames it
// checks.
std::vector<std::string> calls;

// Records its tag on each step, before running the hook, so the log shows the step itself ahead of
// whatever the hook causes.
class Stepper : public Engine::Component {
  public:
    explicit Stepper(std::string tag) : tag_(std::move(tag)) {}
    void Update() override {
        calls.push_back(tag_);
        // The hook is emptied before it is called, which makes it run once. The moved-out function
        // lives until the call returns, so its captures stay valid even if the hook does away with
        // this component.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override { calls.push_back(tag_ + ".late"); }

    std::function<void()> onUpdate; // runs once, in the next Update

  private:
    std::string tag_;
};

// Never stepped: the class has no step of its own.
class Still : public Engine::Component {};

struct Objects {
    std::vector<Stepper*> steppers; // a, b, c, d in creation order
};

// One change made in the middle of a frame. The frame after it is checked as well, because a list
// left wrong by the change may show only there.
struct MidFrameCase {
    const char* what;
    std::function<void(Objects&, Engine::Scene&)> action; // run inside b's Update
    std::vector<std::string> frame;                       // the calls of that frame
    std::vector<std::string> next;                        // the calls of the frame after
};

// Components take Update in creation order, then LateUpdate in the same order. The action runs
// inside b's Update, when a has been stepped and c and d are still to come. A change to c or d
// therefore shows at once, while a change to a or b shows first in the late pass.
TEST(StepList, FlagsChangedInsideAStepTakeEffectAsTheWalkReachesThem) {
    const std::vector<std::string> all = {"a",      "b",      "c",      "d",
                                          "a.late", "b.late", "c.late", "d.late"};
    const MidFrameCase cases[] = {
        {"nothing changes", [](Objects&, Engine::Scene&) {}, all, all},
        {"a later one is disabled: no step now",
         [](Objects& o, Engine::Scene&) { o.steppers[2]->SetEnabled(false); },
         {"a", "b", "d", "a.late", "b.late", "d.late"},
         {"a", "b", "d", "a.late", "b.late", "d.late"}},
        {"the running one disables itself: the next still steps",
         [](Objects& o, Engine::Scene&) { o.steppers[1]->SetEnabled(false); },
         {"a", "b", "c", "d", "a.late", "c.late", "d.late"},
         {"a", "c", "d", "a.late", "c.late", "d.late"}},
        {"the running one and an earlier one go: the walk keeps its place",
         [](Objects& o, Engine::Scene&) {
             // Both leave at or before the walk's current place. If that place were a plain index
             // that nobody adjusted, the walk would skip c or d.
             o.steppers[1]->SetEnabled(false);
             o.steppers[0]->gameObject().SetActive(false);
         },
         {"a", "b", "c", "d", "c.late", "d.late"},
         {"c", "d", "c.late", "d.late"}},
        {"an earlier one comes back: it waits for the next frame",
         [](Objects& o, Engine::Scene&) {
             // By now a has had its Update, so coming back must not give it a second one in this
             // frame. It is enabled again when the late pass begins, so a.late still runs.
             o.steppers[0]->SetEnabled(false);
             o.steppers[0]->SetEnabled(true);
         },
         all, all},
        {"a disabled later one comes back: it steps now",
         [](Objects& o, Engine::Scene&) {
             // Switching d off and on must put it back ahead of the walk, so it steps in this
             // frame, while c, left disabled, is passed over.
             o.steppers[3]->SetEnabled(false);
             o.steppers[2]->SetEnabled(false);
             o.steppers[3]->SetEnabled(true);
         },
         {"a", "b", "d", "a.late", "b.late", "d.late"},
         {"a", "b", "d", "a.late", "b.late", "d.late"}},
        {"destroying waits for the end of the frame",
         [](Objects& o, Engine::Scene& scene) {
             // One call destroys just the component and the other a whole object. Both still get
             // Update and LateUpdate in this frame and are gone in the next.
             scene.Destroy(*o.steppers[2]);
             scene.Destroy(o.steppers[3]->gameObject());
         },
         all,
         {"a", "b", "a.late", "b.late"}},
        {"a new component starts next frame",
         [](Objects&, Engine::Scene&) {
             // It gets neither Update nor LateUpdate in the frame that creates it, and then steps
             // after d.
             Engine::GameObject::Create("e").AddComponent<Stepper>("e");
         },
         all,
         {"a", "b", "c", "d", "e", "a.late", "b.late", "c.late", "d.late", "e.late"}},
    };
    for (const MidFrameCase& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::HeadlessDriver driver;
        Objects objects;
        driver.Start([&] {
            for (const char* tag : {"a", "b", "c", "d"}) {
                auto& object = Engine::GameObject::Create(tag);
                // Placed ahead of the Stepper on each object, to show that a component without
                // steps does not disturb the order.
                object.AddComponent<Still>();
                objects.steppers.push_back(&object.AddComponent<Stepper>(tag));
            }
        });
        // Gets the components started, so that the recorded frames hold steps of components
        // already in the lists.
        driver.Frames(1);
        calls.clear();
        // Captures by reference, which is sound because the hook runs in the very next frame,
        // while the case, the objects and the driver are still alive.
        objects.steppers[1]->onUpdate = [&] { c.action(objects, driver.scene()); };
        driver.Frames(1);
        EXPECT_EQ(calls, c.frame);
        calls.clear();
        driver.Frames(1);
        EXPECT_EQ(calls, c.next);
    }
}

// Unlike Destroy, loading a scene drops the old tree without waiting for the frame to end: b, c
// and even a.late are missing. The new component steps only in the second of the two frames.
TEST(StepList, AWholeTreeDestroyedInsideAStepLeavesTheWalkAtOnce) {
    Engine::HeadlessDriver driver;
    driver.Start([] {
        for (const char* tag : {"a", "b", "c"})
            Engine::GameObject::Create(tag).AddComponent<Stepper>(tag);
    });
    driver.Frames(1);
    calls.clear();
    Engine::Scene& scene = driver.scene();
    scene.Find("a")->GetComponent<Stepper>()->onUpdate = [&] {
        scene.LoadScene([] { Engine::GameObject::Create("n").AddComponent<Stepper>("n"); });
    };
    driver.Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "n", "n.late"}));
}

} // namespace
