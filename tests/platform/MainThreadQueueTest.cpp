/*
 * Checks that work posted from any thread waits for RunPending and then runs once, in order, on
 * the thread that calls it. The queue is static, so the fixture empties it around each test; work
 * left behind would refer to local variables of a test that has ended.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/MainThreadQueue.h"
#include "platform/Statics.h"

namespace {

using Engine::MainThreadQueue;

class MainThreadQueueTest : public ::testing::Test {
  protected:
    void SetUp() override { MainThreadQueue::Clear(); }
    void TearDown() override { MainThreadQueue::Clear(); }
};

TEST_F(MainThreadQueueTest, WorkPostedFromOtherThreadsRunsOnTheMainThreadOnceInOrder) {
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i)
            MainThreadQueue::Post([&ran, &threads, i] {
                ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    });
    poster.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the frame asks";
    MainThreadQueue::RunPending();
    // The second run finds nothing left, which shows that the first one emptied the queue.
    MainThreadQueue::RunPending();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(threads, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

TEST_F(MainThreadQueueTest, WorkPostedWhileRunningWaitsForTheNextFrame) {
    int inner = 0;
    // The outer work posts the inner one while the queue is being run, so the inner one needs a
    // second run.
    MainThreadQueue::Post([&] { MainThreadQueue::Post([&] { ++inner; }); });
    MainThreadQueue::RunPending();
    EXPECT_EQ(inner, 0);
    MainThreadQueue::RunPending();
    EXPECT_EQ(inner, 1);
}

TEST_F(MainThreadQueueTest, ANewGameDropsWorkOfTheEarlierOne) {
    bool ran = false;
    MainThreadQueue::Post([&] { ran = true; });
    Engine::Statics::ResetAll();
    MainThreadQueue::RunPending();
    EXPECT_FALSE(ran);
}

// Many threads post while the main thread drains: each piece of work runs exactly once.
TEST_F(MainThreadQueueTest, ConcurrentPostsAreNeitherLostNorRepeated) {
    constexpr int threads = 4;
    constexpr int each = 500;
    // A plain int is enough: the posters only queue the increment, and it is this thread that
    // carries it out.
    int ran = 0;
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t)
        posters.emplace_back([&] {
            for (int i = 0; i < each; ++i)
                MainThreadQueue::Post([&] { ++ran; });
        });
    // Draining begins while the posters may still be posting and goes on to at least 1000 of the
    // 2000; the run after the joins takes the rest.
    while (ran < threads * each / 2)
        MainThreadQueue::RunPending();
    for (auto& poster : posters)
        poster.join();
    MainThreadQueue::RunPending();
    EXPECT_EQ(ran, threads * each);
}

} // namespace
