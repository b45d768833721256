// Beat grid and pentatonic scale for the music loops: where notes land and what pitch a degree is.
#pragma once

#include <array>
#include <cstddef>

#include "Clip.h"
#include "Rng.h"

namespace sfx {

class Score {
public:
    // framesPerBeat must be whole so the loop length is an exact number of frames.
    Score(std::size_t framesPerBeat, int beats, int tonicMidi, std::uint64_t seed)
        : framesPerBeat_(framesPerBeat), beats_(beats), tonic_(tonicMidi), rng_(seed) {}

    std::size_t loopFrames() const { return framesPerBeat_ * static_cast<std::size_t>(beats_); }
    double beatSeconds() const { return static_cast<double>(framesPerBeat_) / kSampleRate; }
    // Frame of a beat position, nudged by up to jitterMs so the players sound human.
    // Positions wrap, so a pickup written before beat 0 lands at the end of the loop.
    std::size_t frameAt(double beat, double jitterMs = 0.0);
    // Major pentatonic degree (0 = tonic, 5 = tonic an octave up, negatives go down).
    int midi(int degree) const;
    double freq(int degree) const;
    // A loudness wobble of +-amount around 1.
    float vary(float amount) { return 1.0f + amount * rng_.bipolar(); }
    Rng& rng() { return rng_; }

private:
    static constexpr std::array<int, 5> kSteps{0, 2, 4, 7, 9};
    std::size_t framesPerBeat_;
    int beats_;
    int tonic_;
    Rng rng_;
};

}  // namespace sfx
