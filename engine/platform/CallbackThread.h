// A worker thread that runs posted jobs one after another: the desktop host and ad provider call the game
// back from it, the way the phone's SDKs call from their own threads.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class CallbackThread {
public:
    explicit CallbackThread(std::string name);
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    // Any thread. Jobs run in posting order; one that throws is logged and the next still runs.
    void Post(std::function<void()> job);
    // Blocks until every job posted so far has run (not from the worker itself).
    void WaitIdle();
    // Drops the jobs not started yet and waits for the one running (the thread stays up).
    void DropPending();
    // Drops the jobs not started yet and joins the thread; Post afterwards does nothing.
    void Stop();

private:
    void Run();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
