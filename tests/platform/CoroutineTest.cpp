/*
 * Checks when coroutines resume and what ends them. A sequence belongs to the component whose
 * StartCoroutine is called, and the driver moves the scene on in frames of 0.1 seconds. The
 * fixture steps one frame first, so what a test starts begins in frame 1. Sequences note frame
 * numbers in a Trace, and the count of running ones shows whether ended sequences were let go.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

class Host : public Engine::Component {};

struct Trace {
    std::vector<int64_t> frames;
};

// Notes the frame before each wait and -1 once the last wait is over, so one step gives its frame
// and then -1. The Trace is held by reference and must last as long as the sequence can resume.
Engine::Coroutine EveryEndOfFrame(Trace& trace, int steps) {
    for (int i = 0; i < steps; ++i) {
        trace.frames.push_back(Engine::Time::frameCount());
        co_await Engine::WaitForEndOfFrame{};
    }
    trace.frames.push_back(-1);
}

Engine::Coroutine AfterSeconds(Trace& trace, float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    trace.frames.push_back(Engine::Time::frameCount());
}

class CoroutineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        driver.Start([&] {
            host = &Engine::GameObject::Create("host").AddComponent<Host>();
            other = &Engine::GameObject::Create("other").AddComponent<Host>();
        });
        driver.Frames(1);
    }
    Engine::HeadlessDriver driver{0.1f};
    Host* host = nullptr;
    Host* other = nullptr;
};

TEST_F(CoroutineTest, FirstStepRunsAtOnceThenOneStepAtEachFrameEnd) {
    Trace trace;
    host->StartCoroutine(EveryEndOfFrame(trace, 3));
    EXPECT_EQ(trace.frames, (std::vector<int64_t>{1}));
    // Frame 1 ends without a new one starting, so 1 is noted again. The next two frames add 2 and
    // then the closing -1.
    driver.scene().EndFrame(); // the end of the frame it started in
    EXPECT_EQ(trace.frames, (std::vector<int64_t>{1, 1}));
    driver.Frames(2);
    EXPECT_EQ(trace.frames, (std::vector<int64_t>{1, 1, 2, -1}));
    EXPECT_EQ(driver.scene().coroutines().running(), 0u);
}

TEST_F(CoroutineTest, SecondsWaitCountsGameTime) {
    Trace trace;
    host->StartCoroutine(AfterSeconds(trace, 0.35f));
    // Frames 2 to 4 bring 0.3 seconds, short of 0.35; frame 5 brings 0.4.
    driver.Frames(3);
    EXPECT_TRUE(trace.frames.empty());
    driver.Frames(1);
    EXPECT_EQ(trace.frames, (std::vector<int64_t>{5}));
}

TEST_F(CoroutineTest, DeactivatingTheHostStopsItsSequences) {
    Trace trace;
    host->StartCoroutine(EveryEndOfFrame(trace, 100));
    host->gameObject().SetActive(false);
    driver.Frames(3);
    // The one entry comes from the first step, which ran inside StartCoroutine before the object
    // was switched off.
    EXPECT_EQ(trace.frames.size(), 1u);
    EXPECT_EQ(driver.scene().coroutines().running(), 0u);
}

TEST_F(CoroutineTest, SequenceHostedElsewhereOutlivesItsStartersObject) {
    Trace trace;
    // Calling this on other makes other the host, so switching off the first object does not touch
    // the sequence.
    other->StartCoroutine(EveryEndOfFrame(trace, 3));
    host->gameObject().SetActive(false);
    driver.Frames(3);
    EXPECT_EQ(trace.frames.back(), -1);
}

TEST_F(CoroutineTest, DestroyingTheHostFreesTheFrame) {
    Trace trace;
    // With 100 steps to go, the sequence cannot finish by itself within two frames, so a count of
    // 0 has to come from the destroyed host.
    host->StartCoroutine(EveryEndOfFrame(trace, 100));
    driver.scene().Destroy(host->gameObject());
    driver.Frames(2);
    EXPECT_EQ(driver.scene().coroutines().running(), 0u);
}

Engine::Coroutine NextFramesThenSeconds(Trace& trace) {
    co_await Engine::WaitForNextFrame{};
    trace.frames.push_back(Engine::Time::frameCount());
    co_await Engine::WaitForSeconds{0.15f};
    trace.frames.push_back(Engine::Time::frameCount());
}

// The frame loop leaves the walk for timed waits when none is waiting: each sequence that
// waits for time must be found however the others around it end.
TEST_F(CoroutineTest, TimedWaitsResumeOnTimeWhateverEndsAroundThem) {
    Trace stopped, ended, chained, late;
    Engine::CoroutineHandle early = other->StartCoroutine(AfterSeconds(stopped, 0.15f));
    host->StartCoroutine(EveryEndOfFrame(ended, 1));
    // Resumes in frame 2 and only then begins its timed wait: 0.15 seconds are not over in frame 3
    // but are in frame 4.
    host->StartCoroutine(NextFramesThenSeconds(chained));
    // Started in frame 1, this has waited 0.4 seconds by frame 5 and 0.5 by frame 6, where it
    // resumes.
    host->StartCoroutine(AfterSeconds(late, 0.45f));
    // Removes the earliest timed wait while a later one is pending; the later one must still be
    // found.
    other->StopCoroutine(early);
    driver.Frames(6);
    EXPECT_TRUE(stopped.frames.empty());
    EXPECT_EQ(ended.frames.back(), -1);
    EXPECT_EQ(chained.frames, (std::vector<int64_t>{2, 4}));
    EXPECT_EQ(late.frames, (std::vector<int64_t>{6}));
    EXPECT_EQ(driver.scene().coroutines().running(), 0u);
}

class SelfStopping : public Engine::Component {
  public:
    int steps = 0;
    Engine::Coroutine Run() {
        ++steps;
        // This runs inside StartCoroutine, before the first wait. The coroutine's frame must not
        // be freed while its code is still executing, so the step goes on to its wait.
        gameObject().SetActive(false); // hands itself back, like a pooled effect
        ++steps;
        co_await Engine::WaitForEndOfFrame{};
        ++steps;
    }
};

TEST_F(CoroutineTest, SequenceThatDeactivatesItsOwnHostFinishesItsStepSafely) {
    SelfStopping* effect = nullptr;
    effect = &Engine::GameObject::Create("fx").AddComponent<SelfStopping>();
    effect->StartCoroutine(effect->Run());
    driver.Frames(2);
    // Both increments before the wait ran; the third never does, because the sequence ended with
    // its host's deactivation.
    EXPECT_EQ(effect->steps, 2);
    EXPECT_EQ(driver.scene().coroutines().running(), 0u);
}

} // namespace
