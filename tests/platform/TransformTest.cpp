#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/Scene.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

class TransformTest : public ::testing::Test {
  protected:
    Engine::HeadlessDriver driver;
};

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
    child.SetPosition({4, 6, 0});
    EXPECT_EQ(child.localPosition(), glm::vec3(2, 3, 0));
    EXPECT_EQ(child.position(), glm::vec3(4, 6, 0));
}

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

} // namespace
