/*
 * Checks tweens and animation curves by running a headless scene in fixed steps of 0.1 seconds, so
 * a count of frames gives an exact share of a tween's duration. The fixture creates one target
 * transform while the scene starts, and the tests animate or destroy it.
 */
#include <gtest/gtest.h>

#include "platform/AnimationCurve.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        driver.Start([&] { target = &Engine::GameObject::Create("t").transform(); });
    }
    Engine::HeadlessDriver driver{0.1f};
    Engine::Transform* target = nullptr;
};

TEST_F(TweenTest, ReachesItsGoalAfterItsDurationWithDefaultEasing) {
    Engine::Tween::Scale(*target, {3, 3, 3}, 0.5f);
    driver.Frames(2);
    // Default easing is out-quad: at 40 % of the time, 64 % of the way.
    EXPECT_NEAR(target->localScale().x, 1.0f + 2.0f * 0.64f, 1e-4f);
    driver.Frames(3);
    EXPECT_FLOAT_EQ(target->localScale().x, 3.0f);
    EXPECT_EQ(driver.scene().tweens().running(), 0u);
}

TEST_F(TweenTest, CurveEasingAndSeveralTweensOnOneTransform) {
    // Both tweens are linear and half done after 5 frames: y goes from 1 to 1.5 and the position
    // from 0 to 2.
    Engine::Tween::ScaleY(*target, 2.0f, 1.0f).SetEase(Engine::AnimationCurve::Linear(0, 0, 1, 1));
    Engine::Tween::LocalMove(*target, {4, 0, 0}, 1.0f).SetEase(Engine::Ease::Linear);
    driver.Frames(5);
    EXPECT_NEAR(target->localScale().y, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(target->localScale().x, 1.0f) << "vertical scale leaves x alone";
    EXPECT_NEAR(target->localPosition().x, 2.0f, 1e-4f);
}

TEST_F(TweenTest, CurveIsEvaluatedWithTangents) {
    // The first key leaves with a slope of 3. A straight line to the second key would be at 0.32
    // at time 0.2, so the curve must lie above that. Past the last key its value, 1, holds.
    Engine::AnimationCurve overshoot({{0, 0, 0, 3}, {0.7f, 1.12f, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(overshoot.Evaluate(0.7f), 1.12f);
    EXPECT_FLOAT_EQ(overshoot.Evaluate(2.0f), 1.0f);
    EXPECT_GT(overshoot.Evaluate(0.2f), 0.2f * 1.12f / 0.7f) << "steep start";
}

TEST_F(TweenTest, DestroyedTargetEndsTheTween) {
    Engine::Tween::Scale(*target, {0, 0, 0}, 1.0f);
    driver.scene().Destroy(target->gameObject());
    // Two frames cover 0.2 of the 1 second, so the tween can only have ended because its target
    // went.
    driver.Frames(2);
    EXPECT_EQ(driver.scene().tweens().running(), 0u);
}

} // namespace
