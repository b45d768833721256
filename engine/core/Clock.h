// The wall clock the game reads ("now", local time). Injectable: tests and headless runs set it.
//
// Modes: the system clock (default); a source function; a manual clock that stands at a set moment and moves
// only when Advance() is called — the engine advances it by each frame's unscaled time, so a headless run at
// 1/60 s per frame sees the clock move 1/60 s per frame from the moment it was set.
#pragma once
#include <functional>

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
public:
    using Source = std::function<DateTime()>;

    static DateTime Now();
    // The device's local time, whatever the mode.
    static DateTime SystemNow();

    // Reads `source` for every Now().
    static void SetSource(Source source);
    // A manual clock at `now`, moved by Advance().
    static void SetManual(DateTime now);
    // A clock frozen at `now` (Advance() does nothing).
    static void Fixed(DateTime now);
    // Back to the system clock.
    static void Reset();

    // Moves a manual clock forward (the engine calls this once per frame). No effect in other modes.
    static void Advance(double seconds);
    static bool IsManual();
};

}  // namespace engine
