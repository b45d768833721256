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
    // The volume game code plays it at (the coin of a burst goes at 0.5); its file is made that much
    // louder, so that every effect is heard at one loudness over the music.
    double playVolume = 1.0;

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
    // The level a sound's file is brought to.
    static LevelTarget target(const SoundSpec& spec);
    // How loud each kind is heard in the game, in dB of gated loudness (effects at their play volume).
    static constexpr double kMusicDb = -26.0;
    static constexpr double kEffectDb = -16.0;
};

}  // namespace sfx
