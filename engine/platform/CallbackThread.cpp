// The worker loop of CallbackThread.
#include "engine/platform/CallbackThread.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

// Runs posted jobs one at a time on its own thread, outside the lock, so a job may itself call
// Post. The mutex guards the queue and both flags; wake_ rouses the worker, idle_ those waiting
// for it. The thread is the last member declared, so everything Run uses exists before it starts.
CallbackThread::CallbackThread(std::string name) : name_(std::move(name)), thread_([this] { Run(); }) {}

CallbackThread::~CallbackThread() { Stop(); }

void CallbackThread::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void CallbackThread::WaitIdle() {
    // A job waiting for itself to finish would never return.
    if (std::this_thread::get_id() == thread_.get_id()) return;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (jobs_.empty() && !busy_) || stopping_; });
}

void CallbackThread::DropPending() {
    {
        std::lock_guard lock(mutex_);
        jobs_.clear();
    }
    WaitIdle();
}

void CallbackThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        // A repeated Stop has nothing left to do once the thread is joined.
        if (stopping_ && !thread_.joinable()) return;
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    if (thread_.joinable() && std::this_thread::get_id() != thread_.get_id()) thread_.join();
}

void CallbackThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock as the pop, so a waiter never takes the emptied queue for idle.
        busy_ = true;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            Log::Errorf("{}: {}", name_, e.what());
        } catch (...) {
            Log::Errorf("{}: unknown exception", name_);
        }
        // Frees what the job captured while still busy and unlocked, so it is gone before WaitIdle
        // returns.
        job = nullptr;
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

}  // namespace engine
