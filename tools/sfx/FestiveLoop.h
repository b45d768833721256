// "2bg": the god of wealth's festive loop. Reed lead, drums, cymbals and gongs, faster and brighter.
#pragma once

#include "Clip.h"

namespace sfx {

class FestiveLoop {
public:
    // Stereo, exactly one loop long, with the tail already wrapped onto the start.
    static Clip render();
};

}  // namespace sfx
