// The game's sound effects, each built from voices and returned unmastered (mono).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Clip.h"

namespace sfx {

class Effects {
public:
    // The effect names this class can make, in manifest order.
    static const std::vector<std::string>& names();
    // Empty clip for a name it does not know.
    static Clip render(const std::string& name);

    // A small struck bell, shared with the music.
    static Mono bell(double freq, float t60, double seconds, float brightness = 1.0f);
    // Random little bells rising through a pentatonic set: the "sparkle" several effects end on.
    static void sparkle(Clip& out, double start, int count, double spacing, int lowMidi, float gain, std::uint64_t seed);
};

}  // namespace sfx
