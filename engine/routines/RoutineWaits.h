// What a routine can wait for: the next frame, scaled or unscaled seconds, or a condition.
// Every wait lasts at least until the next frame's routine phase, so a loop around Until(pred) whose pred
// stays true still yields once per frame.
#pragma once
#include <functional>

#include "engine/routines/Routine.h"

namespace engine {

enum class RoutineWait { NextFrame, Seconds, RealSeconds, Until };

// Shared by the waits below: records the wait on the routine's scheduler entry.
bool SuspendRoutine(Routine::Handle h, RoutineWait kind, double seconds, std::function<bool()> until);

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) { return SuspendRoutine(h, RoutineWait::NextFrame, 0, nullptr); }
    void await_resume() const noexcept {}
};

// Scaled time: stands still while the time scale is 0.
struct Seconds {
    explicit Seconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) { return SuspendRoutine(h, RoutineWait::Seconds, seconds, nullptr); }
    void await_resume() const noexcept {}
};

// Real time, whatever the time scale.
struct RealSeconds {
    explicit RealSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) { return SuspendRoutine(h, RoutineWait::RealSeconds, seconds, nullptr); }
    void await_resume() const noexcept {}
};

// Checked once per frame in the routine phase, from the next frame on.
// GCC 12 destroys a lambda temporary written inside the co_await twice: a predicate that owns something
// (a shared_ptr, a string, a Ref) must be a named local first (`auto done = [p] {...}; co_await Until(done);`)
// or capture only `this` and references.
struct Until {
    explicit Until(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) { return SuspendRoutine(h, RoutineWait::Until, 0, std::move(pred)); }
    void await_resume() const noexcept {}
};

}  // namespace engine
