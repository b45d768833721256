// The game's sound names and how each one is rendered and stored.
#pragma once

#include <string>
#include <vector>

#include "Clip.h"
#include "Mastering.h"

namespace sfx {

struct SoundSpec {
    std::string name;  // what game code plays, e.g. "coin"
    bool music = false;

    // Start-up registers scene clips starting with "sound_g" under the part after the last "_".
    std::string clipName() const { return "sound_g_" + name; }
    std::string extension() const { return music ? ".ogg" : ".wav"; }
    std::string fileName() const { return clipName() + extension(); }
};

class SoundCatalog {
public:
    static const std::vector<SoundSpec>& all();
    static const SoundSpec* find(const std::string& name);
    // Synthesised and mastered, ready to write.
    static Clip render(const SoundSpec& spec);
    static const LevelTarget& target(bool music);
};

}  // namespace sfx
