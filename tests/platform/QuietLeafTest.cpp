// Switching an object sets a quiet leaf's flag (no steps, nothing to call when switched, no
// sequence, no children) without a visit: whatever turns one into something else, or back,
// every object must read as active exactly when it and everything above it is, and a leaf
// that stopped being quiet is called again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

std::vector<std::string> calls;

class Picture : public Engine::Component {};

class Loud : public Engine::Component {
  public:
    void OnEnable() override { calls.push_back("OnEnable"); }
    void OnDisable() override { calls.push_back("OnDisable"); }
};

Engine::Coroutine Ticks() {
    while (true) {
        calls.push_back("tick");
        co_await Engine::WaitForEndOfFrame{};
    }
}

// root > panel > {a (a picture), b (nothing but its place), box > c}
struct Tree {
    std::vector<Engine::GameObject*> objects;
    Engine::GameObject& Make(const char* name, Engine::GameObject* parent) {
        objects.push_back(
            &Engine::GameObject::Create(name, parent ? &parent->transform() : nullptr));
        return *objects.back();
    }
    Engine::GameObject& operator[](size_t i) const { return *objects[i]; }
};
enum : size_t { kRoot, kPanel, kA, kB, kBox, kC };

// Every object of the tree reads as active exactly when it and all above it are.
void ExpectFlagsRight(const Tree& tree, const char* when) {
    for (Engine::GameObject* object : tree.objects) {
        bool expected = true;
        for (const Engine::Transform* t = &object->transform(); t; t = t->parent())
            expected = expected && t->gameObject().activeSelf();
        EXPECT_EQ(object->activeInHierarchy(), expected) << object->name() << ", " << when;
    }
}

struct QuietCase {
    const char* name;
    // Runs after the first frame, when the pictures and places have become quiet leaves.
    std::function<void(Tree&, Engine::HeadlessDriver&)> play;
    std::vector<std::string> expected; // the calls of play
};

class QuietLeaf : public ::testing::TestWithParam<QuietCase> {
  protected:
    void SetUp() override { calls.clear(); }
};

TEST_P(QuietLeaf, ReadsActiveExactlyWhenEverythingAboveItIs) {
    Engine::HeadlessDriver driver;
    Tree tree;
    driver.Start([&] {
        Engine::GameObject& root = tree.Make("root", nullptr);
        Engine::GameObject& panel = tree.Make("panel", &root);
        tree.Make("a", &panel).AddComponent<Picture>();
        tree.Make("b", &panel);
        Engine::GameObject& box = tree.Make("box", &panel);
        tree.Make("c", &box);
    });
    driver.Frames(1);
    ExpectFlagsRight(tree, "at the start");
    GetParam().play(tree, driver);
    ExpectFlagsRight(tree, "at the end");
    EXPECT_EQ(calls, GetParam().expected);
}

const QuietCase kQuietCases[] = {
    {"PanelSwitchedOffAndOn",
     [](Tree& t, Engine::HeadlessDriver&) {
         t[kPanel].SetActive(false);
         ExpectFlagsRight(t, "panel off");
         t[kPanel].SetActive(true);
     },
     {}},
    {"LeafSwitchedOffWhileItsPanelIsOff",
     [](Tree& t, Engine::HeadlessDriver&) {
         t[kPanel].SetActive(false);
         t[kA].SetActive(false);
         t[kPanel].SetActive(true);
         ExpectFlagsRight(t, "panel back on");
         t[kA].SetActive(true);
     },
     {}},
    {"ChildAddedUnderALeafWhileOff",
     [](Tree& t, Engine::HeadlessDriver& d) {
         t[kRoot].SetActive(false);
         t.Make("new", &t[kA]);
         ExpectFlagsRight(t, "child added");
         d.Frames(1);
         t[kRoot].SetActive(true);
         ExpectFlagsRight(t, "root back on");
         t[kA].SetActive(false);
     },
     {}},
    {"LeafMovedUnderAnInactiveParentAndBack",
     [](Tree& t, Engine::HeadlessDriver&) {
         t[kBox].SetActive(false);
         t[kA].transform().SetParent(&t[kBox].transform());
         ExpectFlagsRight(t, "moved under the box");
         t[kBox].SetActive(true);
         ExpectFlagsRight(t, "box on");
         t[kBox].SetActive(false);
         t[kA].transform().SetParent(&t[kRoot].transform());
     },
     {}},
    {"ParentLeftWithoutChildrenBecomesALeaf",
     [](Tree& t, Engine::HeadlessDriver& d) {
         d.scene().Destroy(t[kC]);
         t.objects.pop_back();
         d.Frames(1);
         t[kPanel].SetActive(false);
         ExpectFlagsRight(t, "panel off");
         t[kBox].SetActive(false);
         t[kPanel].SetActive(true);
         ExpectFlagsRight(t, "panel on, box off");
         t[kBox].SetActive(true);
     },
     {}},
    {"ComponentWithCallbacksAddedToALeafWhileOff",
     [](Tree& t, Engine::HeadlessDriver& d) {
         t[kPanel].SetActive(false);
         t[kB].AddComponent<Loud>();
         d.Frames(1);
         t[kPanel].SetActive(true);
         t[kPanel].SetActive(false);
     },
     {"OnEnable", "OnDisable"}},
    {"SequenceOfALeafStopsWhenItsPanelGoesOff",
     [](Tree& t, Engine::HeadlessDriver& d) {
         t[kA].GetComponent<Picture>()->StartCoroutine(Ticks());
         t[kPanel].SetActive(false);
         d.Frames(2);
         t[kPanel].SetActive(true);
         d.Frames(2);
     },
     {"tick"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, QuietLeaf, ::testing::ValuesIn(kQuietCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
