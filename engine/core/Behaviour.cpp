// Behaviour lifecycle bookkeeping; every callback is guarded so one failing script cannot stop the frame.
#include "engine/core/Behaviour.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Derives whether a behaviour is live from its object's activity and its own enabled flag, and
// runs the lifecycle callbacks when that changes. Changes go through RefreshState, which calls
// Awake once before the first OnEnable, and CallGuarded logs exceptions instead of passing them
// on. Routine requests are forwarded to the current scheduler.
void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshState();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    RoutineScheduler* s = RoutineScheduler::Current();
    if (!s) {
        Log::Errorf("{}: no engine is running, routine not started", gameObject_ ? gameObject_->name() : "?");
        return {};
    }
    return s->Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (RoutineScheduler* s = RoutineScheduler::Current()) s->Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (RoutineScheduler* s = RoutineScheduler::Current()) s->StopAll(this);
}

void Behaviour::CallGuarded(void (Behaviour::*fn)(), const char* what) {
    try {
        (this->*fn)();
    } catch (const std::exception& e) {
        Log::Errorf("{} ({}).{}: {}", gameObject_ ? gameObject_->name() : "?", typeName_, what, e.what());
    } catch (...) {
        Log::Errorf("{} ({}).{}: unknown error", gameObject_ ? gameObject_->name() : "?", typeName_, what);
    }
}

void Behaviour::RefreshState() {
    if (!gameObject_) return;
    bool live = gameObject_->inScene() && gameObject_->activeInHierarchy() && !IsDestroying();
    if (live && !awoken_) {
        // Set before the call, so a refresh made from inside Awake does not run it again.
        awoken_ = true;
        CallGuarded(&Behaviour::Awake, "Awake");
        // Awake may have deactivated the object or this behaviour.
        live = gameObject_->inScene() && gameObject_->activeInHierarchy() && !IsDestroying();
    }
    // The enabled flag enters only here, so a disabled behaviour on an active object still gets
    // Awake.
    bool now = live && enabled_;
    // A nested refresh during Awake may already have made this change, and then it is not
    // repeated.
    if (now == enabledState_) return;
    enabledState_ = now;
    GameObject::HierarchyChanged();
    if (now) {
        CallGuarded(&Behaviour::OnEnable, "OnEnable");
    } else {
        // Raised before the callback, so work started under the old epoch is already dead when
        // OnDisable runs.
        ++epoch_;
        CallGuarded(&Behaviour::OnDisable, "OnDisable");
    }
}

}  // namespace engine
