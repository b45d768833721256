// Instrument voices: plucked strings, struck modes (bells, gongs, wood), drums, cymbals, a reed and noise.
#pragma once

#include <vector>

#include "Clip.h"
#include "Rng.h"

namespace sfx {

struct PluckNote {
    double freq = 440.0;
    double seconds = 2.0;
    float t60 = 2.0f;          // seconds for the fundamental to fall 60 dB
    float brightness = 0.6f;   // 0 dull .. 1 bright pick
    float position = 0.2f;     // pluck point along the string (0..0.5)
    double bendCents = 0.0;    // starts this far off pitch and settles (pressed strings)
    double bendTime = 0.06;
    double vibratoCents = 0.0; // the left hand's slow press-and-release after the pluck
    double vibratoRate = 5.0;
    double vibratoDelay = 0.25;
};

struct Mode {
    double ratio = 1.0;
    float amp = 1.0f;
    float t60 = 1.0f;
    float attack = 0.0f;  // extra swell time, for gong partials that bloom late
};

struct ModalNote {
    double freq = 440.0;
    double seconds = 1.0;
    std::vector<Mode> modes;
    double attack = 0.001;
    double release = 0.01;   // fade at the very end
    double glide = 0.0;      // relative pitch change reached over glideTime (gongs bend)
    double glideTime = 0.3;
};

struct DrumHit {
    double f0 = 160.0;     // pitch at the hit
    double f1 = 60.0;      // pitch it falls to
    double pitchTime = 0.04;
    float t60 = 0.5f;
    double seconds = 0.6;
    float click = 0.3f;    // stick/skin noise at the attack
    double clickCut = 2000.0;
};

struct ReedNote {
    double freq = 440.0;
    double seconds = 0.5;
    double vibratoCents = 18.0;
    double vibratoRate = 5.5;
    double vibratoDelay = 0.12;
    double scoopCents = -70.0;  // reed players slide into the note
    double scoopTime = 0.035;
    double attack = 0.02;
    double release = 0.05;
    float breath = 0.04f;
};

class Voices {
public:
    static Mono pluck(const PluckNote& n, Rng& rng);
    static Mono modal(const ModalNote& n);
    static Mono drum(const DrumHit& d, Rng& rng);
    static Mono reed(const ReedNote& n, Rng& rng);
    // Metallic noise for cymbals and hi-hats; brightness moves the band up.
    static Mono cymbal(double seconds, float t60, float brightness, Rng& rng);
    static Mono noise(double seconds, Rng& rng);

    // attack ramp, then exponential fall (t60), with a short fade at the end.
    static void envelope(Mono& s, double attack, float t60, double release = 0.01);
    static void fadeEdges(Mono& s, double fadeIn, double fadeOut);

    static double noteFreq(int midi);
};

}  // namespace sfx
