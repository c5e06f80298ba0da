#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/CoroutineSupport.h"

namespace Engine {

// What a timed sequence waits for between two of its steps.
struct WaitForEndOfFrame {};
struct WaitForNextFrame {};
struct WaitForSeconds {
    float seconds;
};

enum class WaitKind { None, EndOfFrame, NextFrame, Seconds };

// A timed sequence: a C++20 coroutine that a component hosts (Component::StartCoroutine).
// It runs its first step at once, then resumes where the frame loop serves its wait.
class Coroutine {
  public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double resumeAt = 0;    // game time, for Seconds
        int64_t afterFrame = 0; // frame count, for NextFrame
        std::exception_ptr error;

        // Frames come from and go back to CoroutineFrames, so a sequence started every frame
        // (a coin text rising) costs no heap allocation once the first ones have ended.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Coroutine get_return_object() {
            return Coroutine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Suspend {
            bool await_ready() const noexcept { return false; }
            void await_suspend(co::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(WaitForEndOfFrame);
        Suspend await_transform(WaitForNextFrame);
        Suspend await_transform(WaitForSeconds wait);
    };
    using Handle = co::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

    // Hands the frame over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

// Identifies a started sequence, for StopCoroutine.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// What the host of sequences (a component) keeps for the scheduler: how many run on it, so
// stopping none costs no search.
struct CoroutineHost {
    int running = 0;
};

} // namespace Engine
