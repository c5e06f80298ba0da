#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/Worker.h"

namespace {

using Engine::RunOnWorker;

TEST(Worker, WorkRunsOffTheCallersThreadOnOneThreadAndHasEndedWhenTheCallReturns) {
    std::vector<std::thread::id> ran;
    for (int i = 0; i < 3; ++i)
        RunOnWorker([&] { ran.push_back(std::this_thread::get_id()); });
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_NE(ran[0], std::this_thread::get_id());
    EXPECT_EQ(ran, std::vector<std::thread::id>(3, ran[0])) << "one thread serves every call";
}

// A quit's save hands the record's write to the worker from the worker.
TEST(Worker, WorkHandedOverFromTheWorkerRunsInPlace) {
    std::thread::id outer, inner;
    RunOnWorker([&] {
        outer = std::this_thread::get_id();
        RunOnWorker([&] { inner = std::this_thread::get_id(); });
    });
    EXPECT_EQ(inner, outer);
}

TEST(Worker, AFailureOfTheWorkReachesTheCallerAndTheWorkerServesOn) {
    EXPECT_THROW(RunOnWorker([] { throw std::runtime_error("disk gone"); }), std::runtime_error);
    bool ran = false;
    RunOnWorker([&] { ran = true; });
    EXPECT_TRUE(ran);
}

// Callers on other threads (the background writer's owner, a test's helper) take turns.
TEST(Worker, CallsFromSeveralThreadsTakeTurns) {
    int running = 0, most = 0, total = 0;
    std::vector<std::thread> callers;
    for (int i = 0; i < 4; ++i)
        callers.emplace_back([&] {
            for (int j = 0; j < 50; ++j)
                RunOnWorker([&] {
                    most = std::max(most, ++running);
                    ++total;
                    --running;
                });
        });
    for (std::thread& caller : callers)
        caller.join();
    EXPECT_EQ(most, 1);
    EXPECT_EQ(total, 200);
}

// The simulator forks its runs from a process that may have used the worker already.
TEST(Worker, AForkedChildStartsAWorkerOfItsOwn) {
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "ThreadSanitizer starts no thread in a child of a process with threads";
#else
    RunOnWorker([] {});
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(60); // a child that waits for its parent's thread would wait forever
        bool ran = false;
        RunOnWorker([&] { ran = true; });
        _exit(ran ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
#endif
}

} // namespace
