// A weak handle to a tween for game code to keep: reads as inactive once the tween is killed or finished.
#pragma once
#include "engine/core/Ref.h"
#include "engine/tweens/Tween.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : ref_(&tween) {}  // NOLINT: made from the factories' return value on purpose

    // The tween while it is active, else nullptr.
    Tween* get() const {
        Tween* t = ref_.get();
        return t && t->IsActive() ? t : nullptr;
    }
    bool IsActive() const { return get() != nullptr; }
    bool IsPlaying() const { return get() && get()->IsPlaying(); }
    explicit operator bool() const { return IsActive(); }

    void Kill(bool complete = false) {
        if (Tween* t = get()) t->Kill(complete);
        ref_.Reset();
    }
    void Complete() {
        if (Tween* t = get()) t->Complete();
    }
    void Pause() {
        if (Tween* t = get()) t->Pause();
    }
    void Play() {
        if (Tween* t = get()) t->Play();
    }

private:
    Ref<Tween> ref_;
};

}  // namespace engine
