#include "platform/Worker.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <utility>

namespace Engine {

namespace {

thread_local bool onWorker = false;

// Started by the first work and never ended: the libraries its work used clean up in exit
// handlers that would run before a static's destructor joined it, and a thread that ended after
// them crashed in their thread clean-up. It sleeps until the process ends.
class WorkerThread {
  public:
    static WorkerThread& shared() {
        // The first works may come from several threads at once: one of them starts the thread.
        std::lock_guard lock(starting);
        if (!current) {
            // A child forked from the process (the simulator's runs) has no thread: it starts
            // its own, leaving the parent's copy of the old one untouched. The fork waits for a
            // start under way, so the child never inherits the lock held.
            static const bool forgetsInChild =
                pthread_atfork([] { starting.lock(); }, [] { starting.unlock(); },
                               [] {
                                   current = nullptr;
                                   starting.unlock();
                               }) == 0;
            (void)forgetsInChild;
            current = new WorkerThread;
        }
        return *current;
    }

    void Run(const std::function<void()>& work) {
        std::unique_lock lock(mutex_);
        free_.wait(lock, [this] { return !work_; });
        work_ = &work;
        done_ = false;
        failure_ = nullptr;
        handed_.notify_one();
        finished_.wait(lock, [this] { return done_; });
        work_ = nullptr;
        std::exception_ptr failure = std::exchange(failure_, nullptr);
        lock.unlock();
        free_.notify_one();
        if (failure) std::rethrow_exception(failure);
    }

  private:
    WorkerThread() {
        std::thread([this] { Serve(); }).detach();
    }

    void Serve() {
        onWorker = true;
        std::unique_lock lock(mutex_);
        while (true) {
            handed_.wait(lock, [this] { return work_ && !done_; });
            const std::function<void()>& work = *work_;
            lock.unlock();
            std::exception_ptr failure;
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            failure_ = failure;
            done_ = true;
            finished_.notify_one();
        }
    }

    std::mutex mutex_;
    std::condition_variable handed_, finished_, free_;
    const std::function<void()>* work_ = nullptr;
    bool done_ = false;
    std::exception_ptr failure_;
    static inline WorkerThread* current = nullptr;
    static inline std::mutex starting;
};

} // namespace

void RunOnWorker(const std::function<void()>& work) {
    if (onWorker) {
        work();
        return;
    }
    WorkerThread::shared().Run(work);
}

bool WorkerThreadsAvailable() {
    return true;
}

} // namespace Engine
