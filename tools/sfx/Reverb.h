// Small stereo room (parallel combs into allpasses) for the music and the bell tails.
#pragma once

#include "Clip.h"

namespace sfx {

class Reverb {
public:
    struct Settings {
        float room = 0.8f;   // comb feedback, 0.7 short .. 0.9 long
        float damp = 0.3f;   // high-frequency loss in the tail
        float wet = 0.25f;
        float dry = 1.0f;
    };

    // Linear and time-invariant, so a looped track can be folded after it.
    static void apply(Clip& clip, const Settings& s);
};

}  // namespace sfx
