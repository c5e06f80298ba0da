// Switching an object on or off passes over the components whose class has no enabling or
// disabling of its own. Whatever a component's class inherits, and whether it has started
// yet, it must see the same calls as when every component was enabled and disabled in turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

std::vector<std::string> calls;

class Tagged : public Engine::Component {
  public:
    explicit Tagged(std::string name) : tag(std::move(name)) {}
    const std::string tag;
};

// Enabled and disabled loudly.
class Loud : public Tagged {
  public:
    using Tagged::Tagged;
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
};

// Gains both from its base.
class LoudByBase : public Loud {
  public:
    using Loud::Loud;
};

// Only the disabling of its own.
class DisableOnly : public Tagged {
  public:
    using Tagged::Tagged;
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
};

// Nothing to run when switched; its first start still waits for its first enabling.
class Quiet : public Tagged {
  public:
    using Tagged::Tagged;
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void Start() override { calls.push_back(tag + ".Start"); }
};

// Switches its own object off again as it is enabled: what follows it on the object is not
// enabled.
class SwitchesItselfOff : public Tagged {
  public:
    using Tagged::Tagged;
    void OnEnable() override {
        calls.push_back(tag + ".OnEnable");
        if (armed) gameObject().SetActive(false);
    }
    bool armed = false;
};

struct Tree {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* child = nullptr;
    std::vector<Tagged*> parts;
};

template <class T> void Add(Tree& tree, Engine::GameObject& object, std::string tag) {
    tree.parts.push_back(&object.AddComponent<T>(std::move(tag)));
}

struct SwitchCase {
    const char* name;
    // Builds the tree's components; the root holds a child.
    std::function<void(Tree&)> build;
    // Runs after the first frame, when every component has started.
    std::function<void(Tree&, Engine::HeadlessDriver&)> play;
    std::vector<std::string> expected; // the calls of play
};

class ObjectSwitch : public ::testing::TestWithParam<SwitchCase> {
  protected:
    void SetUp() override { calls.clear(); }
};

TEST_P(ObjectSwitch, EveryCallbackWithABodyRunsInTheOrderOfTheTree) {
    Engine::HeadlessDriver driver;
    Tree tree;
    driver.Start([&] {
        tree.root = &Engine::GameObject::Create("root");
        tree.child = &Engine::GameObject::Create("child", &tree.root->transform());
        GetParam().build(tree);
    });
    driver.Frames(1);
    calls.clear();
    GetParam().play(tree, driver);
    EXPECT_EQ(calls, GetParam().expected);
}

void OffAndOn(Tree& tree, Engine::HeadlessDriver&) {
    tree.root->SetActive(false);
    tree.root->SetActive(true);
}

const SwitchCase kSwitchCases[] = {
    // A class that inherits its callbacks is enabled and disabled.
    {"InheritedCallbacks",
     [](Tree& t) {
         Add<Quiet>(t, *t.root, "quiet");
         Add<LoudByBase>(t, *t.root, "inherited");
         Add<Loud>(t, *t.child, "child");
     },
     OffAndOn,
     {"inherited.OnDisable", "child.OnDisable", "inherited.OnEnable", "child.OnEnable"}},
    // A disabling of its own runs on every switch off, and only then.
    {"OwnDisablingOnly",
     [](Tree& t) { Add<DisableOnly>(t, *t.child, "child"); },
     [](Tree& t, Engine::HeadlessDriver& d) {
         OffAndOn(t, d);
         OffAndOn(t, d);
     },
     {"child.OnDisable", "child.OnDisable"}},
    // A component disabled while its object was off stays silent until enabled.
    {"DisabledWhileOff",
     [](Tree& t) { Add<Loud>(t, *t.child, "child"); },
     [](Tree& t, Engine::HeadlessDriver&) {
         t.root->SetActive(false);
         t.parts[0]->SetEnabled(false);
         t.root->SetActive(true);
         t.parts[0]->SetEnabled(true);
         t.root->SetActive(false);
     },
     {"child.OnDisable", "child.OnEnable", "child.OnDisable"}},
    // A quiet component added while the tree is off starts once it is first on.
    {"QuietAddedWhileOff",
     [](Tree&) {},
     [](Tree& t, Engine::HeadlessDriver& d) {
         t.root->SetActive(false);
         Add<Quiet>(t, *t.child, "late");
         d.Frames(1);
         OffAndOn(t, d);
         calls.push_back("frame");
         d.Frames(1);
         OffAndOn(t, d);
         d.Frames(1);
     },
     {"late.Awake", "frame", "late.Start"}},
    // A quiet component switched off before its first frame starts when it is back.
    {"QuietOffBeforeItsFirstFrame",
     [](Tree&) {},
     [](Tree& t, Engine::HeadlessDriver& d) {
         Add<Quiet>(t, *t.child, "late");
         t.root->SetActive(false);
         d.Frames(1);
         calls.push_back("frame");
         t.root->SetActive(true);
         d.Frames(1);
     },
     {"late.Awake", "frame", "late.Start"}},
    // A component added to an object of settled ones is enabled and disabled with it.
    {"AddedToSettledOnes",
     [](Tree& t) { Add<Quiet>(t, *t.child, "quiet"); },
     [](Tree& t, Engine::HeadlessDriver& d) {
         Add<Loud>(t, *t.child, "late");
         d.Frames(1);
         OffAndOn(t, d);
     },
     {"late.OnEnable", "late.OnDisable", "late.OnEnable"}},
    // An enabling that switches its object off again: the rest of it is not enabled.
    {"EnablingSwitchesItsObjectOff",
     [](Tree& t) {
         Add<SwitchesItselfOff>(t, *t.child, "first");
         Add<Quiet>(t, *t.child, "quiet");
         Add<Loud>(t, *t.child, "last");
     },
     [](Tree& t, Engine::HeadlessDriver&) {
         t.root->SetActive(false);
         static_cast<SwitchesItselfOff*>(t.parts[0])->armed = true;
         t.root->SetActive(true);
         static_cast<SwitchesItselfOff*>(t.parts[0])->armed = false;
         t.child->SetActive(true);
     },
     {"last.OnDisable", "first.OnEnable", "first.OnEnable", "last.OnEnable"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ObjectSwitch, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
