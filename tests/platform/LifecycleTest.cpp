/*
 * Runs a headless scene frame by frame and compares the order of component callbacks with lists
 * written out in the tests. A Probe appends its tag and the callback's name to one shared list,
 * which the fixture empties before each test. Some tests empty it again midway, so that only the
 * callbacks of the step under test are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

std::vector<std::string> calls;

class Probe : public Engine::Component {
  public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { calls.push_back(tag_ + ".Start"); }
    void Update() override { calls.push_back(tag_ + ".Update"); }
    void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }

  private:
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
  protected:
    // The list outlives a single test, so callbacks recorded by an earlier one would otherwise
    // show up in the next comparison.
    void SetUp() override { calls.clear(); }
    Engine::HeadlessDriver driver;
};

TEST_F(LifecycleTest, EveryObjectIsCreatedBeforeAnyStartsAndEnableComesBeforeStart) {
    driver.Start([] {
        Engine::GameObject::Create("a").AddComponent<Probe>("a");
        Engine::GameObject::Create("b").AddComponent<Probe>("b");
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    driver.Frames(1);
    // The frame starts both components before it updates either, so b.Start comes ahead of
    // a.Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                                               "a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenFirstActivated) {
    Engine::GameObject* object = nullptr;
    driver.Start([&] {
        object = &Engine::GameObject::Create("a");
        // Switched off before the component is added, so that AddComponent finds an inactive
        // object and Awake has to wait.
        object->SetActive(false);
        object->AddComponent<Probe>("a");
    });
    driver.Frames(2);
    EXPECT_TRUE(calls.empty());
    // Awake runs at the first activation only, while the three switches give enable, disable,
    // enable. Start waits for the next frame and so runs once, however often the object was
    // switched before it.
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    driver.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable",
                                               "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    Engine::Ref<Engine::GameObject> handle;
    Engine::Ref<Probe> component;
    driver.Start([&] {
        auto& parent = Engine::GameObject::Create("parent");
        component = Engine::Ref<Probe>(parent.AddComponent<Probe>("p"));
        Engine::GameObject::Create("child", &parent.transform()).AddComponent<Probe>("c");
        handle = Engine::Ref<Engine::GameObject>(parent);
    });
    driver.Frames(1);
    calls.clear();
    driver.scene().Destroy(*handle);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    // Ends the frame directly instead of through Frames, so no Update gets into the list.
    driver.scene().EndFrame();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    // Only the parent was passed to Destroy; the count reaches zero because the child goes with
    // it.
    EXPECT_EQ(driver.scene().objectCount(), 0u);
    // The child is taken down before its parent, and each component is disabled before it is
    // destroyed.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable",
                                               "p.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringPlayStartsNextFrame) {
    driver.Start([] {});
    driver.Frames(1);
    Engine::GameObject::Create("late").AddComponent<Probe>("late");
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    driver.Frames(1);
    EXPECT_EQ(calls.back(), "late.Update");
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlySurvivors) {
    Engine::Ref<Engine::GameObject> kept, dropped;
    driver.Start([&] {
        auto& keep = Engine::GameObject::Create("keep");
        keep.DontDestroyOnLoad();
        kept = Engine::Ref<Engine::GameObject>(keep);
        dropped = Engine::Ref<Engine::GameObject>(Engine::GameObject::Create("drop"));
    });
    // The load is complete when the call returns: the checks below run without another frame.
    driver.scene().LoadScene([] { Engine::GameObject::Create("new"); });
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_NE(driver.scene().Find("new"), nullptr);
}

// Destroyed components leave holes in the scene's list until enough of it is holes: the
// survivors and the newcomers step in creation order, and each steps once, through both.
TEST_F(LifecycleTest, StepsKeepCreationOrderWhileDestroyedComponentsLeaveHoles) {
    std::vector<Engine::Ref<Engine::GameObject>> live;
    int made = 0;
    auto make = [&] {
        const std::string tag = "o" + std::to_string(made++);
        auto& object = Engine::GameObject::Create(tag);
        object.AddComponent<Probe>(tag);
        live.emplace_back(object);
    };
    driver.Start([&] {
        for (int i = 0; i < 6; ++i)
            make();
    });
    driver.Frames(1);
    // Round 0 destroys o1 and makes o6, leaving o0, o2, o3, o4, o5, o6. After round 7 the list is
    // o0 and o9 to o13, so the oldest object lives through every round.
    for (int round = 0; round < 8; ++round) {
        // Drop the second oldest, make one more: the holes pile up, then close.
        driver.scene().Destroy(*live[1]);
        live.erase(live.begin() + 1);
        make();
        // This frame takes out the destroyed object and starts the new one. The list is cleared
        // after it, so the frame that is compared holds nothing but updates.
        driver.Frames(1);
        calls.clear();
        driver.Frames(1);
        std::vector<std::string> expected;
        for (const auto& object : live)
            expected.push_back(object->name() + ".Update");
        EXPECT_EQ(calls, expected) << "round " << round;
    }
}

} // namespace
