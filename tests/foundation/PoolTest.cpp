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
        std::ofstream(dir.path() / "Pool.json")
            << R"({"initData":[{"key":"Coin","poolAmount":3,"source":"coin"},
                               {"key":"Box","poolAmount":0,"source":"coin"}]})";
        Engine::Resources::SetRoot(dir.path());
        driver.Start([this] {
            Engine::Prefabs::Register("coin",
                                      [this](Engine::Transform* parent) -> Engine::GameObject& {
                                          auto& object = Engine::GameObject::Create("coin", parent);
                                          object.AddComponent<Marker>().id = ++made;
                                          return object;
                                      });
            Engine::GameObject::Create("init").AddComponent<Wenlo::PoolInitiator>();
        });
        driver.Frames(1);
    }
    void TearDown() override { Engine::Resources::SetRoot(PURRMERGE_SOURCE_ASSETS); }

    TestSupport::TempDir dir;
    Engine::HeadlessDriver driver;
    int made = 0;
};

TEST_F(PoolTest, GrowsWhenExhaustedAndPrefersTheEarliestIdleCopy) {
    EXPECT_EQ(made, 3);
    std::vector<Marker*> inUse;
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
    Wenlo::Pool::CollectPool<Marker>(Wenlo::PoolList::Coin, 1, [](Marker*) { return false; });
    EXPECT_TRUE(list[1]->activeSelf());

    for (auto& copy : list)
        copy->SetActive(true);
    Wenlo::Pool::CollectPool<Marker>(Wenlo::PoolList::Coin, 1,
                                     [](Marker* m) { return m->id == 1; });
    EXPECT_TRUE(list[0]->activeSelf());
    EXPECT_FALSE(list[1]->activeSelf());
    EXPECT_TRUE(list[2]->activeSelf());

    Wenlo::Pool::CollectPool<Marker>(Wenlo::PoolList::Coin, 99, [](Marker*) { return false; });
    for (auto& copy : list)
        EXPECT_FALSE(copy->activeSelf());
}

} // namespace
