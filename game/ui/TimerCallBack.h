// A timer's callback, given back the arguments stored with the timer; no-argument callables fit too.
#pragma once
#include <any>
#include <concepts>
#include <functional>
#include <utility>
#include <vector>

namespace game {

using Parames = std::vector<std::any>;

// Wraps callables of two shapes in one std::function that takes the stored arguments, so the timer
// code calls them all alike.
class TimerCallBack {
public:
    TimerCallBack() = default;
    TimerCallBack(std::nullptr_t) {}
    template <class F>
    requires std::invocable<F&, const Parames&> &&
        (!std::same_as<std::decay_t<F>, TimerCallBack>)TimerCallBack(F f)
        : fn_(std::move(f)) {}
    // Callables that accept the arguments are excluded here, so one that fits both shapes, such as
    // a variadic lambda, is not ambiguous.
    template <class F>
    requires std::invocable<F&> &&
        (!std::invocable<F&, const Parames&>)&&(!std::same_as<std::decay_t<F>, TimerCallBack>)
            TimerCallBack(F f)
        : fn_([f = std::move(f)](const Parames&) mutable { f(); }) {}

    explicit operator bool() const { return static_cast<bool>(fn_); }
    // An empty callback throws std::bad_function_call here; test it with operator bool first.
    void operator()(const Parames& parames) const { fn_(parames); }

private:
    std::function<void(const Parames&)> fn_;
};

}  // namespace game
