// Beat-to-frame mapping with a little human timing, and pentatonic pitches.
#include "Score.h"

#include <cmath>

namespace sfx {

// Wraps beat positions into the loop and turns scale degrees into pitches. Each frameAt call draws
// from rng_, even with zero jitter, so call order matters.
std::size_t Score::frameAt(double beat, double jitterMs) {
    const double loop = static_cast<double>(loopFrames());
    double f = beat * static_cast<double>(framesPerBeat_) + jitterMs * kSampleRate / 1000.0 * rng_.bipolar();
    f = std::fmod(f, loop);
    if (f < 0) f += loop;
    return static_cast<std::size_t>(f);
}

int Score::midi(int degree) const {
    // Rounds down, not toward zero: degree -1 gives octave -1 and step 4, keeping the kSteps index
    // in 0..4.
    const int octave = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
    const int step = degree - octave * 5;
    return tonic_ + 12 * octave + kSteps[static_cast<std::size_t>(step)];
}

double Score::freq(int degree) const { return 440.0 * std::pow(2.0, (midi(degree) - 69) / 12.0); }

}  // namespace sfx
