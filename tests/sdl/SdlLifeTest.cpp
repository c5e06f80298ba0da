/*
 * Checks what window events and passing time do to the app. A recorder component in the scene
 * notes the pause and quit callbacks; each test queues events or delays, runs frames and compares
 * the app's state, the recorder or the clock.
 */
#include <vector>

#include "WindowFixture.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace SdlTests {
namespace {

class LifeRecorder : public Engine::Component {
  public:
    // Keeps order and repeats, so a doubled pause would show as {true, true, false}.
    std::vector<bool> pauses;
    int quits = 0;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationQuit() override { ++quits; }
};

class SdlLifeTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function; without this
        // test Start would use a null app.
        if (IsSkipped() || HasFatalFailure()) return;
        Start([this] {
            recorder = &Engine::GameObject::Create("life").AddComponent<LifeRecorder>();
        });
    }

    LifeRecorder* recorder = nullptr;
};

TEST_F(SdlLifeTest, HidingPausesOnceAndShowingResumesOnce) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(1);
    EXPECT_FALSE(app->paused()) << "losing the keyboard focus keeps playing";

    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Both events describe one hiding and arrive in the same frame, yet only one pause may be
    // recorded.
    PushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
    Frames(1);
    EXPECT_TRUE(app->paused());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_SHOWN);
    Frames(1);
    EXPECT_FALSE(app->paused());
    EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false}));
}

TEST_F(SdlLifeTest, ClosingTheWindowQuitsOnce) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    Frames(3);
    EXPECT_TRUE(app->quit());
    EXPECT_EQ(recorder->quits, 1);
}

TEST_F(SdlLifeTest, FrameTimeIsMeasuredAndCapped) {
    // Zero replaces the fixture's kStep, so BeginFrame returns measured time.
    backend->UseFixedStep(0);
    float measured = backend->BeginFrame(*app);
    EXPECT_GT(measured, 0.0f);
    // 0.6 seconds is well over the cap of one third.
    SDL_Delay(600);
    EXPECT_FLOAT_EQ(backend->BeginFrame(*app), 1.0f / 3.0f);
}

TEST_F(SdlLifeTest, AFixedStepIsTheFrameTimeHoweverLongTheFrameTook) {
    const double before = Engine::Time::timeAsDouble();
    SDL_Delay(600);
    Frames(1);
    EXPECT_FLOAT_EQ(Engine::Time::deltaTime(), kStep);
    // With the frame above this makes 60 steps of 1/60, one second in all.
    Frames(59);
    EXPECT_NEAR(Engine::Time::timeAsDouble() - before, 1.0, 1e-4);
    // Minimised, the app is in the background: the loop turns, but no game frame runs.
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Were these game frames, they would add half a second.
    Frames(30);
    ASSERT_TRUE(app->paused());
    EXPECT_NEAR(Engine::Time::timeAsDouble() - before, 1.0, 1e-4);
}

} // namespace
} // namespace SdlTests
