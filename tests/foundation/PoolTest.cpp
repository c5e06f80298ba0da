/*
 * Runs the object pool inside a headless engine, with a pool description written to a temporary
 * folder. Each test starts with three Coin copies and no Box copies, both kinds built by one
 * registered prefab that numbers its markers. A marker's id therefore tells whether a request
 * reused a copy or made another. The tests request, collect and switch off copies, then look at
 * these ids and at the active flags.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/Pool.h"
#include "platform/Prefabs.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessDriver.h"
#include "support/TempDir.h"

namespace {

class Marker : public Engine::Component {
  public:
    int id = 0;
};

class PoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the engine starts and the pool needs it.
        std::ofstream(dir.path() / "Pool.json")
            << R"({"initData":[{"key":"Coin","poolAmount":3,"source":"coin"},
                               {"key":"Box","poolAmount":0,"source":"coin"}]})";
        Engine::Resources::SetRoot(dir.path());
        driver.Start([this] {
            Engine::Prefabs::Register("coin",
                                      [this](Engine::Transform* parent) -> Engine::GameObject& {
                                          auto& object = Engine::GameObject::Create("coin", parent);
                                          // Counts before assigning, so ids start at 1 and the 0
                                          // of a fresh Marker means "not numbered".
                                          object.AddComponent<Marker>().id = ++made;
                                          return object;
                                      });
            Engine::GameObject::Create("init").AddComponent<Wenlo::PoolInitiator>();
        });
        driver.Frames(1);
    }
    // The resource root is shared by the whole process, so later tests would otherwise look in a
    // folder that is gone.
    void TearDown() override { Engine::Resources::SetRoot(PURRMERGE_SOURCE_ASSETS); }

    // Declared before the driver so that it is destroyed after it: the folder outlives the engine
    // that reads from it.
    TestSupport::TempDir dir;
    Engine::HeadlessDriver driver;
    int made = 0;
};

TEST_F(PoolTest, GrowsWhenExhaustedAndPrefersTheEarliestIdleCopy) {
    EXPECT_EQ(made, 3);
    std::vector<Marker*> inUse;
    // Three requests use up the prepared copies; the fourth has to make number 4.
    for (int i = 0; i < 4; ++i)
        inUse.push_back(Wenlo::Pool::GetPool<Marker>(Wenlo::PoolList::Coin, true));
    EXPECT_EQ(made, 4);
    EXPECT_EQ(inUse[0]->id, 1);
    EXPECT_EQ(inUse[3]->id, 4);
    for (Marker* m : inUse)
        m->gameObject().SetActive(false);
    EXPECT_EQ(Wenlo::Pool::GetPool<Marker>(Wenlo::PoolList::Coin, true)->id, 1);
}

TEST_F(PoolTest, NewCopyOfAnExhaustedKindKeepsItsTemplatesState) {
    // Box has a poolAmount of 0, so this request makes a copy. The false does not switch it off:
    // it stays active, as the prefab made it.
    Marker* copy = Wenlo::Pool::GetPool<Marker>(Wenlo::PoolList::Box, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->gameObject().activeSelf());
}

TEST_F(PoolTest, MissingKindFailsWithALogLine) {
    EXPECT_EQ(Wenlo::Pool::GetPool<Marker>(Wenlo::PoolList::Merge, true), nullptr);
    EXPECT_TRUE(driver.Logged("Pool has no kind \"Merge\""));
}

TEST_F(PoolTest, CollectPoolSkipsIdleCopiesAndExtendsPastExcludedOnes) {
    auto& list = Wenlo::Pool::instance()->poolList[0];
    // Idle first copy, second in use, amount 1: nothing is switched off.
    list[1]->SetActive(true);
    // The callback returns true for copies to leave out. The amount counts places from the front
    // of the list, so idle copy 0 uses up the 1 and copy 1 is not reached.
    Wenlo::Pool::CollectPool<Marker>(Wenlo::PoolList::Coin, 1, [](Marker*) { return false; });
    EXPECT_TRUE(list[1]->activeSelf());

    for (auto& copy : list)
        copy->SetActive(true);
    // Leaving out id 1 moves the end on by one place: copy 1 is switched off instead, and copy 2
    // stays on.
    Wenlo::Pool::CollectPool<Marker>(Wenlo::PoolList::Coin, 1,
                                     [](Marker* m) { return m->id == 1; });
    EXPECT_TRUE(list[0]->activeSelf());
    EXPECT_FALSE(list[1]->activeSelf());
    EXPECT_TRUE(list[2]->activeSelf());

    // An amount beyond the list's length stops at its end.
    Wenlo::Pool::CollectPool<Marker>(Wenlo::PoolList::Coin, 99, [](Marker*) { return false; });
    for (auto& copy : list)
        EXPECT_FALSE(copy->activeSelf());
}

TEST_F(PoolTest, PlacedRequestsSetWorldPositionAndRotation) {
    const glm::vec3 at{1.5f, -2.0f, 3.0f};
    const glm::quat turned = glm::angleAxis(0.5f, glm::vec3(0.0f, 0.0f, 1.0f));
    Marker* marker = Wenlo::Pool::GetPool<Marker>(Wenlo::PoolList::Coin, at, turned);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->id, 1);
    EXPECT_TRUE(marker->gameObject().activeSelf());
    EXPECT_EQ(marker->transform().position(), at);

    Engine::Transform* placed = Wenlo::Pool::GetPool(Wenlo::PoolList::Box, at, turned);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetComponent<Marker>()->id, 4); // Box starts empty: a new copy
    EXPECT_EQ(placed->position(), at);
    const glm::quat rotation = placed->rotation();
    // The dot product of two unit quaternions is 1 when they are equal, which allows for rounding
    // in a way that comparing them exactly would not.
    EXPECT_NEAR(glm::dot(rotation, turned), 1.0f, 1e-6f);
}

TEST_F(PoolTest, DisableAllSwitchesOffEveryCopyOfEveryKind) {
    auto& coins = Wenlo::Pool::instance()->poolList[0];
    for (int i = 0; i < 4; ++i)
        Wenlo::Pool::GetPool<Marker>(Wenlo::PoolList::Coin, true);
    Wenlo::Pool::GetPool<Marker>(Wenlo::PoolList::Box, true);
    // The destroyed copy keeps its place in the list as an entry that tests false, and DisableAll
    // has to step over it. The frame lets the destruction take effect.
    driver.scene().Destroy(*coins[3]);
    driver.Frames(1);
    Wenlo::Pool::DisableAll();
    for (auto& list : Wenlo::Pool::instance()->poolList)
        for (auto& copy : list)
            EXPECT_FALSE(copy && copy->activeSelf());
    EXPECT_FALSE(coins[3]);
}

} // namespace
