// Tween timeline: delay, loops (restart / yoyo), easing, completion and the guarded callbacks.
#include "engine/tweens/Tween.h"

#include <cmath>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

// Turns a time position into a loop, a direction and eased progress for Render. GotoTime does this
// work and keeps started_, lastLoop_ and completed_ between calls; Startup runs once, before the
// first Render. Complete shows the end and then kills, and Kill(true) goes through Complete, so
// OnKill comes after OnComplete. User callbacks go through Call, which logs what they throw.
Tween::~Tween() = default;

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Every negative count becomes -1, endless, and 0 plays once.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    target_.Reset(target);
    hasTarget_ = target != nullptr;
    return *this;
}
Tween& Tween::OnStart(Callback cb) {
    onStart_ = std::move(cb);
    return *this;
}
Tween& Tween::OnUpdate(Callback cb) {
    onUpdate_ = std::move(cb);
    return *this;
}
Tween& Tween::OnComplete(Callback cb) {
    onComplete_ = std::move(cb);
    return *this;
}
Tween& Tween::OnKill(Callback cb) {
    onKill_ = std::move(cb);
    return *this;
}

void Tween::Call(const Callback& cb, const char* what) {
    if (!cb) return;
    try {
        cb();
    } catch (const std::exception& e) {
        Log::Errorf("tween {} callback failed: {}", what, e.what());
    } catch (...) {
        Log::Errorf("tween {} callback failed: unknown error", what);
    }
}

// An endless tween counts as one loop. Delay 0.5, duration 1 and 3 loops give 3.5.
double Tween::TotalLength() const { return delay_ + duration_ * (loops_ > 0 ? loops_ : 1); }

void Tween::GotoTime(double position, bool fire) {
    if (position < delay_) return;
    const double t = position - delay_;
    if (!started_) {
        started_ = true;
        Startup();
        if (fire) Call(onStart_, "OnStart");
    }
    const double d = duration_;
    bool complete = false;
    int loop = 0;
    double local = 0;
    if (d <= 0) {
        complete = true;
        // Without a length all loops are over at once, and the last one decides the value shown:
        // with two yoyo loops that is the start.
        loop = (loops_ > 0 ? loops_ : 1) - 1;
        local = d;
    } else if (loops_ > 0 && t >= d * loops_) {
        // The exact end belongs to the last loop: with d = 1 and 3 loops, t = 3 gives loop 2 at
        // local 1, not loop 3 at 0.
        complete = true;
        loop = loops_ - 1;
        local = d;
    } else {
        loop = static_cast<int>(std::floor(t / d));
        local = t - loop * d;
    }
    if (loop > lastLoop_) {
        // Show the end of the loop we were in before the next one begins (a frame may step across it).
        bool wasBack = loopType_ == LoopType::Yoyo && lastLoop_ % 2 == 1;
        Render(Evaluate(ease_, wasBack ? 0.0 : 1.0), !wasBack, fire);
        if (loopType_ == LoopType::Restart) OnLoopRestart();
    }
    lastLoop_ = loop;
    const bool back = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    double p = d > 0 ? local / d : 1.0;
    // Mirrored before easing, so the way back retraces the same curve: 0.25 into the loop shows
    // the value of 0.75.
    if (back) p = 1 - p;
    Render(Evaluate(ease_, p), !back, fire);
    if (fire) Call(onUpdate_, "OnUpdate");
    // OnComplete fires only on the change to complete, so going past the end again does not repeat
    // it.
    const bool was = completed_;
    completed_ = complete;
    if (complete && !was && fire) Call(onComplete_, "OnComplete");
}

void Tween::Complete() {
    if (killed_) return;
    if (loops_ > 0) {
        GotoTime(TotalLength() + 1.0, true);  // past the end, whatever the rounding
    } else {
        if (!started_) {
            started_ = true;
            Startup();
        }
        // An endless tween has no final position, so it ends at the end of its current loop, which
        // is the start value on a yoyo's way back.
        const bool back = loopType_ == LoopType::Yoyo && lastLoop_ % 2 == 1;
        Render(Evaluate(ease_, back ? 0.0 : 1.0), !back, true);
        completed_ = true;
        Call(onComplete_, "OnComplete");
    }
    Kill(false);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) {
        Complete();
        return;
    }
    // Set before the callback, so an OnKill that calls Kill or Complete returns at once.
    killed_ = true;
    Call(onKill_, "OnKill");
}

}  // namespace engine
