// A tween: something that changes over time on the engine's tween phase. Owned by the TweenManager (or by the
// sequence it was put into); game code keeps a TweenHandle, never a Tween*.
//
// Timing: a tween made during frame N plays from frame N + 1 (the delay counts from there). It captures its
// start value when it first plays (after the delay). With a target, it dies with the target: once the target
// is destroyed it stops without completing (an inactive target keeps tweening, so hidden windows still
// land where they should). Loops: SetLoops(n) plays n times (-1 forever), Restart jumps back,
// Yoyo plays back and forth. Callbacks are guarded: one that throws is logged and the tween goes on.
// Default ease: OutQuad for value tweens, Linear for sequences.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tweens/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Tween : public Object {
public:
    using Callback = std::function<void()>;
    ~Tween() override;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled time (keeps moving while the game is paused by the time scale).
    Tween& SetUpdate(bool ignoreTimeScale);
    // The tween dies with this object (scene object, component or anything else with a lifetime).
    Tween& SetTarget(Object* target);
    Tween& OnStart(Callback cb);
    Tween& OnUpdate(Callback cb);
    Tween& OnComplete(Callback cb);
    Tween& OnKill(Callback cb);

    // Stops the tween; with complete = true it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end, runs OnComplete and ends (for endless loops: the end of one loop).
    void Complete();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !completed_; }
    bool IsComplete() const { return completed_; }
    float delay() const { return delay_; }
    // One loop, without the delay.
    double duration() const { return duration_; }
    int loops() const { return loops_; }
    Object* target() const { return target_.get(); }
    bool hasTarget() const { return hasTarget_; }
    // Delay plus every loop (one loop when endless): the time a sequence gives it.
    double TotalLength() const;

    // Plays the tween at `position` seconds from its start (delay included). Used by the manager and sequences.
    void GotoTime(double position, bool fireCallbacks);

protected:
    Tween() = default;
    // Captures start values; called once, when the tween first plays.
    virtual void Startup() {}
    // Shows the tween at eased progress e (0 = start, 1 = end); `forward` is false while a yoyo plays back.
    virtual void Render(double e, bool forward, bool fireCallbacks) = 0;
    // A Restart loop begins again.
    virtual void OnLoopRestart() {}
    void Call(const Callback& cb, const char* what);
    // The target is set and still alive (or there is none).
    bool TargetOk() const { return !hasTarget_ || target_; }

    double duration_ = 0;
    Ease ease_ = Ease::OutQuad;

private:
    friend class TweenManager;
    friend class Sequence;

    Ref<Object> target_;
    bool hasTarget_ = false;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool nested_ = false;  // inside a sequence: the sequence drives it
    int lastLoop_ = 0;
    double elapsed_ = 0;
    uint64_t startFrame_ = 0;
    Callback onStart_, onUpdate_, onComplete_, onKill_;
};

}  // namespace engine
