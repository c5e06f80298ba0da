#pragma once
// A counting allocator and the per-frame count of the frame benchmarks. Included by one source
// file of each benchmark program, which it gives its operator new.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "foundation/FileDelegate.h"

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> allocations{0};
// The frame's own allocations: those of the thread that runs the frames. The background
// writer's (an autosave written over the next frames) are left out.
std::atomic<long> frameThreadAllocations{0};
thread_local bool runsFrames = false;

void Count() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (runsFrames) frameThreadAllocations.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

void* operator new(std::size_t size) {
    Count();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align) {
    Count();
    if (void* p = std::aligned_alloc(static_cast<size_t>(align), size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

// Counts the allocations of each frame, and tells the autosave frames from the others:
// "allocs" per frame on average (any thread), "steadyAllocs" the most that one frame made on
// its own thread, the autosave frames left out.
class FrameAllocations {
  public:
    FrameAllocations() : relay_(Wenlo::FileDelegate::instance()) {
        runsFrames = true;
        start_ = allocations.load();
    }
    ~FrameAllocations() { runsFrames = false; }

    template <class Step> void Frame(Step&& step) {
        // An autosave that finds nothing changed still serialises every record to compare.
        const uint64_t checks = relay_.autosaveChecks();
        const long before = frameThreadAllocations.load(std::memory_order_relaxed);
        step();
        const long made = frameThreadAllocations.load(std::memory_order_relaxed) - before;
        ++frames_;
        if (made > 0) ++allocating_;
        if (relay_.autosaveChecks() == checks) steadyMost_ = std::max(steadyMost_, made);
    }

    void Report(benchmark::State& state) const {
        const double frames = static_cast<double>(frames_);
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(allocations.load() - start_) / frames);
        state.counters["steadyAllocs"] = benchmark::Counter(static_cast<double>(steadyMost_));
    }
    // The share of frames that allocated at all, in per cent.
    double allocatingPercent() const {
        return 100.0 * static_cast<double>(allocating_) / static_cast<double>(frames_);
    }

  private:
    const Wenlo::FileDelegate& relay_;
    long start_ = 0, steadyMost_ = 0;
    int64_t frames_ = 0, allocating_ = 0;
};

} // namespace
