#pragma once

#include <atomic>
#include <thread>

namespace Engine {

// A lock for short sections that are almost never contended: taking and leaving it is one
// atomic step each, where a mutex makes two library calls. A thread that finds it held
// yields until it is free.
class SpinLock {
  public:
    void lock() {
        while (held_.test_and_set(std::memory_order_acquire))
            std::this_thread::yield();
    }
    void unlock() { held_.clear(std::memory_order_release); }

  private:
    std::atomic_flag held_ = ATOMIC_FLAG_INIT;
};

} // namespace Engine
