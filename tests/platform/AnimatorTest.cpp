/*
 * Checks when clips and particle effects end, and how boolean parameters are reported. The fixture
 * creates both components in the start callback and steps one frame before each test. Frames last
 * 0.1 seconds, so a duration such as 0.35 falls between two frames and shows clearly which one
 * brings the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        driver.Start([&] {
            animator = &Engine::GameObject::Create("anim").AddComponent<Engine::Animator>();
            particles = &Engine::GameObject::Create("fx").AddComponent<Engine::ParticleSystem>();
            particles->lifetime = 0.3f;
        });
        driver.Frames(1);
    }
    Engine::HeadlessDriver driver{0.1f};
    Engine::Animator* animator = nullptr;
    Engine::ParticleSystem* particles = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysAClipWhoseEndEventComesOnceAfterItsDuration) {
    int ended = 0;
    animator->AddClip("Open", 0.35f).onEnd.Add([&] { ++ended; });
    // An unknown trigger starts no clip.
    animator->SetTrigger("Missing");
    EXPECT_EQ(animator->playing(), "");
    animator->SetTrigger("Open");
    // Three frames reach 0.3 seconds, short of 0.35; the fourth reaches 0.4 and raises the event.
    driver.Frames(3);
    EXPECT_EQ(ended, 0);
    driver.Frames(1);
    EXPECT_EQ(ended, 1);
    driver.Frames(5);
    EXPECT_EQ(ended, 1);
}

TEST_F(AnimatorTest, BooleanParametersAreKeptAndAnnounced) {
    std::vector<std::string> changes;
    animator->onBoolChanged.Add([&](std::string_view name, bool value) {
        changes.push_back(std::string(name) + (value ? "=1" : "=0"));
    });
    // A parameter that was never set reads as false.
    EXPECT_FALSE(animator->GetBool("Showing"));
    animator->SetBool("Showing", true);
    animator->SetBool("Showing", false);
    EXPECT_FALSE(animator->GetBool("Showing"));
    EXPECT_EQ(changes, (std::vector<std::string>{"Showing=1", "Showing=0"}));
}

TEST_F(AnimatorTest, StoppedParticlesLiveOutTheirLifetime) {
    EXPECT_TRUE(particles->IsAlive());
    particles->Stop();
    EXPECT_TRUE(particles->IsAlive());
    // With a lifetime of 0.3, the particles still live at 0.2 and are gone at 0.4. The limit
    // itself is not tested, since float sums of 0.1 may land on either side of it.
    driver.Frames(2);
    EXPECT_TRUE(particles->IsAlive());
    driver.Frames(2);
    EXPECT_FALSE(particles->IsAlive());
    particles->gameObject().SetActive(false);
    particles->gameObject().SetActive(true);
    EXPECT_TRUE(particles->IsAlive()) << "plays again when switched on";
}

} // namespace
