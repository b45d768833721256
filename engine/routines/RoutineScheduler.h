// Runs the routines of every behaviour in the engine's routine phase (after Update, before the tweens).
//
// Rules:
// - A routine started at any moment of frame N first runs in the routine phase of frame N + 1, up to its
//   first wait. A wait entered in frame N is first checked in frame N + 1; Seconds counts the frame deltas
//   from then on.
// - A routine belongs to the behaviour that started it. Once that behaviour is disabled, its object is
//   deactivated or destroyed, the routine never resumes: its frames (the children's too) are freed at the
//   next routine phase (at once when the behaviour is destroyed, before it is freed), or at once by StopRoutine /
//   StopAllRoutines. Re-enabling does not bring it back.
// - An exception that leaves a routine is logged with the owner's name and ends that routine only.
// - Routines started during the pass wait for the next frame; finished and stopped ones are swept after it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineWaits.h"

namespace engine {

class Behaviour;

// Weak id of a started routine; 0 = none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// The scheduler's record of one started routine (the root frame and whichever child is running now).
struct RoutineEntry {
    uint64_t id = 0;
    Routine::Handle root;
    Routine::Handle leaf;
    Ref<Behaviour> owner;
    uint32_t epoch = 0;
    uint64_t startFrame = 0;
    RoutineWait wait = RoutineWait::NextFrame;
    double remaining = 0;
    std::function<bool()> until;
    bool dead = false;
};

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The running engine's scheduler.
    static RoutineScheduler* Current();

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;
    // Seconds until the soonest timed wait (Seconds or RealSeconds) is over; infinity when none waits so.
    // The window's idle sleep stops short of it.
    double SecondsUntilNextWake() const;

    // The routine phase of one frame.
    void Tick();
    // Frees every routine now (engine shutdown).
    void Clear();

private:
    void Kill(RoutineEntry& e);
    RoutineEntry* FindLive(uint64_t id) const;

    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    std::vector<std::unique_ptr<RoutineEntry>> spare_;  // reused records: starting a routine costs no record allocation
    RoutineEntry* running_ = nullptr;
    uint64_t nextId_ = 1;
    bool ticking_ = false;
};

}  // namespace engine
