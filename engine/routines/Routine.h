// A routine: a C++20 coroutine owned by a behaviour and resumed by the engine's routine phase.
//
//   Routine Blink() {
//       for (;;) { co_await Seconds(0.5f); Toggle(); }
//   }
//   StartRoutine(Blink());
//
// Inside one: co_await NextFrame(), Seconds(t) (scaled time), RealSeconds(t) (unscaled), Until(pred), or another
// Routine (it runs at once as a child; the parent goes on when the child finishes, and an exception the child
// throws comes out of the co_await). The waits are in RoutineWaits.h; the rules of when things run are in
// RoutineScheduler.h. A Routine that is never started or awaited just frees its frame.
#pragma once
#include <coroutine>
#include <exception>

namespace engine {

struct RoutineEntry;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineEntry* entry = nullptr;  // the scheduler's record of the whole chain
        Handle parent;                  // set while this routine runs as a child
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool valid() const { return static_cast<bool>(h_); }
    // Hands the frame over (to the scheduler).
    Handle Release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    Handle await_suspend(Handle parent) noexcept;
    void await_resume();

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

}  // namespace engine
