// Routine chaining (children run inside their parent's entry) and the shared suspend step of the waits.
#include "engine/routines/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/RoutineWaits.h"

namespace engine {

// Links child routines to their parents by symmetric transfer. Awaiting a routine makes it the
// entry's leaf and jumps into it; when it ends, the parent becomes the leaf again and control
// jumps back. Waits are stored on that shared entry, so the scheduler has only the leaf to resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        if (p.entry) p.entry->leaf = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

Routine::Handle Routine::await_suspend(Handle parent) noexcept {
    promise_type& p = h_.promise();
    p.parent = parent;
    p.entry = parent.promise().entry;
    if (p.entry) p.entry->leaf = h_;
    return h_;
}

void Routine::await_resume() {
    // Rethrows in the parent, which may catch it; otherwise it travels up to the root.
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

bool SuspendRoutine(Routine::Handle h, RoutineWait kind, double seconds, std::function<bool()> until) {
    RoutineEntry* e = h.promise().entry;
    if (!e) {
        Log::Error("a routine waited without being started (use StartRoutine); it goes on at once");
        // False tells the coroutine machinery not to suspend.
        return false;
    }
    e->leaf = h;
    e->wait = kind;
    e->remaining = seconds;
    e->until = std::move(until);
    e->startFrame = Time::frameCount();
    return true;
}

}  // namespace engine
