#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/Worker.h"

namespace {

using Engine::RunOnWorker;

// Runs call on the test's own (main) thread or on a helper thread of its own, and waits.
enum class Caller { MainThread, HelperThread };

void CallFrom(Caller caller, const std::function<void()>& call) {
    if (caller == Caller::MainThread) {
        call();
        return;
    }
    std::thread helper(call);
    helper.join();
}

const Caller kCallers[] = {Caller::MainThread, Caller::HelperThread};

// The main thread would only wait for the worker: its work runs in place.
TEST(Worker, TheMainThreadsWorkRunsInPlaceAndHasEndedWhenTheCallReturns) {
    std::thread::id ran;
    bool ended = false;
    RunOnWorker([&] {
        ran = std::this_thread::get_id();
        ended = true;
    });
    EXPECT_TRUE(ended);
    EXPECT_EQ(ran, std::this_thread::get_id());
}

TEST(Worker, OtherThreadsWorkRunsOffTheirThreadsOnOneThreadAndHasEndedWhenTheCallReturns) {
    std::vector<std::thread::id> callers, ran;
    for (int i = 0; i < 3; ++i)
        CallFrom(Caller::HelperThread, [&] {
            callers.push_back(std::this_thread::get_id());
            RunOnWorker([&] { ran.push_back(std::this_thread::get_id()); });
            EXPECT_EQ(ran.size(), callers.size()) << "the work had not ended";
        });
    ASSERT_EQ(ran.size(), 3u);
    for (size_t i = 0; i < ran.size(); ++i)
        EXPECT_NE(ran[i], callers[i]);
    EXPECT_NE(ran[0], std::this_thread::get_id());
    EXPECT_EQ(ran, std::vector<std::thread::id>(3, ran[0])) << "one thread serves every call";
}

// A quit's save hands the record's write over from within the save's own work.
TEST(Worker, WorkHandedOverFromAWorkRunsInPlace) {
    for (Caller caller : kCallers) {
        std::thread::id outer, inner;
        CallFrom(caller, [&] {
            RunOnWorker([&] {
                outer = std::this_thread::get_id();
                RunOnWorker([&] { inner = std::this_thread::get_id(); });
            });
        });
        EXPECT_EQ(inner, outer) << "caller " << static_cast<int>(caller);
    }
}

TEST(Worker, AFailureOfTheWorkReachesTheCallerAndTheWorkerServesOn) {
    for (Caller caller : kCallers) {
        bool thrown = false, ran = false, nestedInPlace = false;
        CallFrom(caller, [&] {
            try {
                RunOnWorker([] { throw std::runtime_error("disk gone"); });
            } catch (const std::runtime_error&) {
                thrown = true;
            }
            RunOnWorker([&] {
                ran = true;
                const std::thread::id here = std::this_thread::get_id();
                RunOnWorker([&] { nestedInPlace = std::this_thread::get_id() == here; });
            });
        });
        EXPECT_TRUE(thrown) << "caller " << static_cast<int>(caller);
        EXPECT_TRUE(ran) << "caller " << static_cast<int>(caller);
        EXPECT_TRUE(nestedInPlace) << "caller " << static_cast<int>(caller);
    }
}

// Callers on other threads (the background writer's owner, a test's helper) and the main
// thread's own work take turns, also once a work of the main thread has failed.
TEST(Worker, CallsFromSeveralThreadsTakeTurns) {
    EXPECT_THROW(RunOnWorker([] { throw std::runtime_error("disk gone"); }), std::runtime_error);
    int running = 0, most = 0, total = 0;
    auto calls = [&] {
        for (int j = 0; j < 50; ++j)
            RunOnWorker([&] {
                most = std::max(most, ++running);
                ++total;
                --running;
            });
    };
    std::vector<std::thread> callers;
    for (int i = 0; i < 4; ++i)
        callers.emplace_back(calls);
    calls();
    for (std::thread& caller : callers)
        caller.join();
    EXPECT_EQ(most, 1);
    EXPECT_EQ(total, 250);
}

// The simulator forks its runs from a process that may have used the worker already.
TEST(Worker, AForkedChildStartsAWorkerOfItsOwn) {
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "ThreadSanitizer starts no thread in a child of a process with threads";
#else
    CallFrom(Caller::HelperThread, [] { RunOnWorker([] {}); });
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(60); // a child that waits for its parent's thread would wait forever
        bool inPlace = false, onWorker = false;
        RunOnWorker([&] { inPlace = true; });
        CallFrom(Caller::HelperThread, [&] { RunOnWorker([&] { onWorker = true; }); });
        _exit(inPlace && onWorker ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
#endif
}

} // namespace
