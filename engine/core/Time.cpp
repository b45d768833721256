// Frame clock bookkeeping.
#include "engine/core/Time.h"

namespace engine {

// Advances the shared static clocks once per frame, from a real delta clamped before anything
// reads it.
void Time::BeginFrame(float realDelta) {
    // The negated test also holds for NaN, so NaN becomes 0.
    if (!(realDelta > 0)) realDelta = 0;
    if (realDelta > kMaxDeltaTime) realDelta = kMaxDeltaTime;
    unscaledDelta_ = realDelta;
    delta_ = realDelta * timeScale_;
    smoothDelta_ += (delta_ - smoothDelta_) * 0.2f;
    time_ += delta_;
    unscaledTime_ += unscaledDelta_;
    ++frameCount_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    smoothDelta_ = 1.0f / 60.0f;
    timeScale_ = 1;
    time_ = unscaledTime_ = 0;
    frameCount_ = 0;
}

}  // namespace engine
