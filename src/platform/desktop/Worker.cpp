#include "platform/Worker.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <utility>

#include <unistd.h>

namespace Engine {

namespace {

// Set while a work runs on this thread: work it hands over runs in place.
thread_local bool inWork = false;

class WorkerThread;
WorkerThread* worker = nullptr;

// One work at a time, in place or on the worker. A child forked from the process (the
// simulator's runs) has no worker thread: it starts its own, leaving the parent's copy of the
// old one untouched; the fork waits for a work under way, so the child never inherits the turn
// taken.
std::mutex& Turn() {
    static std::mutex turn;
    static const bool freeInChild = pthread_atfork([] { turn.lock(); }, [] { turn.unlock(); },
                                                   [] {
                                                       worker = nullptr;
                                                       turn.unlock();
                                                   }) == 0;
    (void)freeInChild;
    return turn;
}

// The process's first thread; in a forked child, the thread that forked.
bool OnMainThread() {
    return gettid() == getpid();
}

// Started by the first work of a thread other than the main one and never ended: the libraries
// its work used clean up in exit handlers that would run before a static's destructor joined
// it, and a thread that ended after them crashed in their thread clean-up. It sleeps until the
// process ends.
class WorkerThread {
  public:
    // Called with the turn taken.
    static WorkerThread& shared() {
        if (!worker) worker = new WorkerThread;
        return *worker;
    }

    void Run(const std::function<void()>& work) {
        std::unique_lock lock(mutex_);
        work_ = &work;
        done_ = false;
        failure_ = nullptr;
        handed_.notify_one();
        finished_.wait(lock, [this] { return done_; });
        work_ = nullptr;
        std::exception_ptr failure = std::exchange(failure_, nullptr);
        lock.unlock();
        if (failure) std::rethrow_exception(failure);
    }

  private:
    WorkerThread() {
        std::thread([this] { Serve(); }).detach();
    }

    void Serve() {
        inWork = true;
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
    std::condition_variable handed_, finished_;
    const std::function<void()>* work_ = nullptr;
    bool done_ = false;
    std::exception_ptr failure_;
};

// Marks the thread as in a work until it ends, however it ends.
class InWork {
  public:
    InWork() { inWork = true; }
    ~InWork() { inWork = false; }
    InWork(const InWork&) = delete;
    InWork& operator=(const InWork&) = delete;
};

} // namespace

// The main thread, which would only wait for the worker, does its work itself: a start's one
// save at the quit started a thread for it and woke two.
void RunOnWorker(const std::function<void()>& work) {
    if (inWork) {
        work();
        return;
    }
    std::lock_guard turn(Turn());
    if (OnMainThread()) {
        InWork marked;
        work();
        return;
    }
    WorkerThread::shared().Run(work);
}

bool WorkerThreadsAvailable() {
    return true;
}

} // namespace Engine
