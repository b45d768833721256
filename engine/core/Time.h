// Frame time: scaled, unscaled and smoothed deltas, the time scale and the fixed step.
#pragma once
#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;  // a long hitch never becomes one huge step

    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float smoothDeltaTime() { return smoothDelta_; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float timeScale() { return timeScale_; }
    // Negative scales stop time; a NaN would poison every later time value, so it is refused.
    static void setTimeScale(float scale) {
        if (scale != scale) return;
        timeScale_ = scale < 0 ? 0 : scale;
    }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static uint64_t frameCount() { return frameCount_; }

    // Advances the clocks for one frame of the given real duration (clamped here, in one place).
    static void BeginFrame(float realDelta);
    static void Reset();

private:
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline float smoothDelta_ = 1.0f / 60.0f;
    static inline float timeScale_ = 1;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline uint64_t frameCount_ = 0;
};

}  // namespace engine
