/*
 * Checks three ways of sharing one component: Board's handle follows the newest copy, Keeper's
 * stays with the first while later copies remove themselves, and Relay is created on demand. Each
 * test builds its own headless driver. The first two create their objects in the start callback,
 * and step a frame after a destroy or a scene load before they look at the outcome.
 */
#include <gtest/gtest.h>

#include "foundation/ManagerSingleton.h"
#include "foundation/Scripton.h"
#include "foundation/Singleton.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

class Board : public Wenlo::Singleton<Board> {};
class Keeper : public Wenlo::ManagerSingleton<Keeper> {
  public:
    static inline int awakes = 0;
    void Awake() override {
        // Counted before the base call, so a copy that the base then removes is counted too.
        ++awakes;
        ManagerSingleton::Awake();
    }
};
class Relay : public Wenlo::Scripton<Relay> {
  public:
    static constexpr std::string_view typeName = "Relay";
};

TEST(Singleton, LastCreatedWinsAndHandleEmptiesWithTheObject) {
    Engine::HeadlessDriver driver;
    Board* first = nullptr;
    Board* second = nullptr;
    driver.Start([&] {
        first = &Engine::GameObject::Create("a").AddComponent<Board>();
        second = &Engine::GameObject::Create("b").AddComponent<Board>();
    });
    EXPECT_EQ(Board::instance.get(), second);
    driver.scene().Destroy(second->gameObject());
    driver.Frames(1);
    EXPECT_FALSE(Board::instance);
}

TEST(ManagerSingleton, SecondCopyOnSceneReloadRemovesItself) {
    Engine::HeadlessDriver driver;
    Keeper::awakes = 0;
    Keeper* first = nullptr;
    driver.Start([&] { first = &Engine::GameObject::Create("keeper").AddComponent<Keeper>(); });
    driver.scene().LoadScene([] { Engine::GameObject::Create("keeper").AddComponent<Keeper>(); });
    driver.Frames(1);
    // Two awakes prove that the reload did make a second Keeper, so the single one counted below
    // is a real removal.
    EXPECT_EQ(Keeper::awakes, 2);
    EXPECT_EQ(Keeper::instance.get(), first);
    int keepers = 0;
    for (auto* root : driver.scene().roots())
        keepers += root->GetComponent<Keeper>() != nullptr;
    EXPECT_EQ(keepers, 1);
}

TEST(Scripton, InitCreatesAndLogsOnceButNotAfterAPlainAccess) {
    {
        Engine::HeadlessDriver driver;
        driver.Start([] {});
        Relay::Init();
        Relay::Init();
        EXPECT_EQ(driver.CountLogged("<color=#0000ffff>Relay Initialized.</color>"), 1);
        EXPECT_TRUE(Relay::instance().gameObject().survivesSceneLoads());
    }
    Engine::HeadlessDriver driver;
    driver.Start([] {});
    // This access creates the Relay without the message. Init then finds it present and logs
    // nothing, hence the count of 0.
    Relay::instance();
    Relay::Init();
    EXPECT_EQ(driver.CountLogged("<color=#0000ffff>Relay Initialized.</color>"), 0);
}

} // namespace
