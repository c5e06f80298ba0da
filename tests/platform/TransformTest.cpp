/*
 * Checks the transform tree inside a headless scene: world placement across a change of parent,
 * active state passed down, and whether an object lies under a canvas. The fixture supplies only
 * the driver, so each test starts it before creating objects. The canvas test runs a table of tree
 * changes and compares answers from before and after each one.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

class TransformTest : public ::testing::Test {
  protected:
    Engine::HeadlessDriver driver;
};

// The world position is (2, 1) + 0.5 * (2, 2) = (3, 2). Under the layer at x = -1 the local
// position must become 3 - (-1) = 4 to keep it, and the halved scale moves into the child itself.
// These values are exact in binary, so plain equality works.
TEST_F(TransformTest, ReparentingKeepsTheWorldPlacement) {
    driver.Start([] {});
    auto& holder = Engine::GameObject::Create("holder").transform();
    holder.SetLocalPosition({2, 1, 0});
    holder.SetLocalScale({0.5f, 0.5f, 1});
    auto& child = Engine::GameObject::Create("child", &holder).transform();
    child.SetLocalPosition({2, 2, 0});
    EXPECT_EQ(child.position(), glm::vec3(3, 2, 0));

    auto& layer = Engine::GameObject::Create("layer").transform();
    layer.SetLocalPosition({-1, 0, 0});
    child.SetParent(&layer);
    EXPECT_EQ(child.position(), glm::vec3(3, 2, 0));
    EXPECT_EQ(child.localPosition(), glm::vec3(4, 2, 0));
    EXPECT_EQ(child.lossyScale(), glm::vec3(0.5f, 0.5f, 1));
}

TEST_F(TransformTest, ZeroScaleOnOneAxisStillPlacesOnTheOthers) {
    driver.Start([] {});
    auto& holder = Engine::GameObject::Create("holder").transform();
    holder.SetLocalScale({2, 2, 0}); // boards are laid out flat on z
    auto& child = Engine::GameObject::Create("child", &holder).transform();
    // Turning a world position into a local one divides by the parent's scale: 4 / 2 = 2 and 6 / 2
    // = 3. On z that would be 0 / 0, and the NaN would fail both comparisons.
    child.SetPosition({4, 6, 0});
    EXPECT_EQ(child.localPosition(), glm::vec3(2, 3, 0));
    EXPECT_EQ(child.position(), glm::vec3(4, 6, 0));
}

// The parent's switch changes only what the child reads through the hierarchy, not its own flag,
// so detaching the child makes it active again at once.
TEST_F(TransformTest, ParentsActiveStateReachesChildren) {
    driver.Start([] {});
    auto& parent = Engine::GameObject::Create("p");
    auto& child = Engine::GameObject::Create("c", &parent.transform());
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(child.activeInHierarchy());
}

// Whether an object is in the screen's tree is kept between askings: each change that moves it
// in or out must be seen by the next one, however the tree asked before.
TEST_F(TransformTest, AnObjectIsInACanvasAsItsTreeStandsNowAfterEachChange) {
    using Engine::GameObject;
    using Engine::Transform;
    // The cases are plain function pointers, whose lambdas cannot capture, so whatever a change
    // needs has to be reached through this.
    struct Tree {
        Engine::Scene& scene;
        Engine::Camera& camera;
        Transform& root;   // holds the canvas, when there is one
        Transform& middle; // under root
        Transform& leaf;   // under middle
        Transform& apart;  // a root of its own
    };
    struct Case {
        const char* change;
        bool canvasFirst; // root holds a canvas from the start
        void (*apply)(Tree&);
        bool leafInCanvas;
    };
    const Case cases[] = {
        {"nothing", true, [](Tree&) {}, true},
        {"a canvas added above", false,
         [](Tree& t) { t.root.gameObject().AddComponent<Engine::Canvas>(); }, true},
        {"the canvas destroyed", true,
         [](Tree& t) { t.scene.Destroy(*t.root.gameObject().GetComponent<Engine::Canvas>()); },
         false},
        {"the leaf moved out", true, [](Tree& t) { t.leaf.SetParent(&t.apart); }, false},
        {"the leaf moved out and back", true,
         [](Tree& t) {
             // Asking between the two moves lets the outside answer be kept, so the move back has
             // to replace it. Without the question, a stale answer from before the first move
             // would happen to be right.
             t.leaf.SetParent(&t.apart);
             (void)t.leaf.InCanvas();
             t.leaf.SetParent(&t.middle);
         },
         true},
        {"the middle moved out", true, [](Tree& t) { t.middle.SetParent(nullptr); }, false},
        {"the middle moved under a canvas", false,
         [](Tree& t) {
             // The leaf itself is not touched: its answer has to change because an ancestor moved.
             t.middle.SetParent(&Engine::Canvas::Create("other", t.camera).transform());
         },
         true},
        {"a canvas added beside, not above", false,
         [](Tree& t) { t.apart.gameObject().AddComponent<Engine::Canvas>(); }, false},
        {"the middle's object destroyed with the leaf", true,
         [](Tree& t) { t.scene.Destroy(t.middle.gameObject()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        driver.Start([] {});
        auto& camera = GameObject::Create("camera").AddComponent<Engine::Camera>();
        Transform& root = c.canvasFirst ? Engine::Canvas::Create("root", camera).transform()
                                        : GameObject::Create("root").transform();
        Transform& middle = GameObject::Create("middle", &root).transform();
        Transform& leaf = GameObject::Create("leaf", &middle).transform();
        Transform& apart = GameObject::Create("apart").transform();
        Tree tree{driver.scene(), camera, root, middle, leaf, apart};
        // Asked first, as each component's registration asks.
        EXPECT_EQ(leaf.InCanvas(), c.canvasFirst);
        // Asking the middle too leaves a kept answer at more than one level, so a change above
        // must reach both.
        EXPECT_EQ(middle.InCanvas(), c.canvasFirst);
        EXPECT_FALSE(apart.InCanvas());
        // Taken before the change because it reads as empty once the object is destroyed, whereas
        // the plain reference to the leaf would dangle.
        Engine::Ref<GameObject> leafObject = leaf.gameObject();
        c.apply(tree);
        driver.Frames(1); // destruction comes at the frame's end
        // Nothing below may touch the leaf once it is gone. A case that expects it in a canvas
        // fails here if it vanished.
        if (!leafObject) {
            EXPECT_FALSE(c.leafInCanvas) << "the leaf went";
            continue;
        }
        EXPECT_EQ(leaf.InCanvas(), c.leafInCanvas);
        // A new object under the leaf is where the leaf is.
        EXPECT_EQ(GameObject::Create("new", &leaf).transform().InCanvas(), c.leafInCanvas);
    }
}

} // namespace
