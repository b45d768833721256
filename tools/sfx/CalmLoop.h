// "bg": the calm everyday loop. Plucked zither melody over broken chords, a soft drum, a reed-organ drone.
#pragma once

#include "Clip.h"

namespace sfx {

class CalmLoop {
public:
    // Stereo, exactly one loop long, with the tail already wrapped onto the start.
    static Clip render();
};

}  // namespace sfx
