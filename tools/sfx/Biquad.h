// Second-order filter (lowpass, highpass, bandpass, peak, high shelf) in the usual cookbook form.
#pragma once

#include "Clip.h"

namespace sfx {

class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass, Peak, HighShelf };

    Biquad() = default;
    Biquad(Type type, double freq, double q, double gainDb = 0.0) { set(type, freq, q, gainDb); }

    // Safe to call between samples for sweeps: the state is kept.
    void set(Type type, double freq, double q, double gainDb = 0.0);
    float process(float x);
    void run(Mono& signal);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

}  // namespace sfx
