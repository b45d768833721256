// Clock modes and the conversion of the system time to local DateTime ticks.
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// Answers Now() from one shared state whose mode picks the origin of the time: the system clock, a
// supplied function, or a stored base plus the seconds gathered by Advance(). The setters switch
// the mode and replace what that mode reads. Nothing here locks, so calls from several threads
// must not overlap.
enum class Mode { System, Source, Manual, Fixed };

struct ClockState {
    Mode mode = Mode::System;
    Clock::Source source;
    DateTime base;
    double elapsed = 0;  // seconds a manual clock has moved since it was set; rounded once, so no drift
};

ClockState& State() {
    static ClockState s;
    return s;
}

}  // namespace

DateTime Clock::SystemNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    auto sub = duration_cast<nanoseconds>(now.time_since_epoch()) % seconds(1);
    if (sub.count() < 0) sub += seconds(1);
    // tm counts years from 1900 and months from 0. A leap second (60) is lowered to 59, because
    // TryFromCalendar would reject it.
    auto dt = DateTime::TryFromCalendar(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                        local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
    return dt ? dt->AddTicks(sub.count() / 100) : DateTime();
}

DateTime Clock::Now() {
    ClockState& s = State();
    switch (s.mode) {
        case Mode::System: return SystemNow();
        case Mode::Source: return s.source ? s.source() : SystemNow();
        case Mode::Manual: return s.base.AddSeconds(s.elapsed);
        case Mode::Fixed: return s.base;
    }
    return SystemNow();
}

void Clock::SetSource(Source source) {
    ClockState& s = State();
    // The mode is chosen before the move below empties the parameter; an empty function selects
    // the system clock.
    s.mode = source ? Mode::Source : Mode::System;
    s.source = std::move(source);
}

void Clock::SetManual(DateTime now) {
    ClockState& s = State();
    s.mode = Mode::Manual;
    s.base = now;
    s.elapsed = 0;
    s.source = nullptr;
}

void Clock::Fixed(DateTime now) {
    // SetManual also selects Manual, so the mode is overwritten afterwards.
    SetManual(now);
    State().mode = Mode::Fixed;
}

void Clock::Reset() {
    ClockState& s = State();
    s.mode = Mode::System;
    s.source = nullptr;
    s.elapsed = 0;
}

void Clock::Advance(double seconds) {
    ClockState& s = State();
    // One NaN or infinity added here would spoil the sum until the next reset.
    if (s.mode == Mode::Manual && std::isfinite(seconds) && seconds > 0) s.elapsed += seconds;
}

bool Clock::IsManual() { return State().mode == Mode::Manual; }

}  // namespace engine
