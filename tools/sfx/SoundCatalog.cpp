// Music names end in "bg" (one track at a time, looped); every other name is a one-shot effect.
#include "SoundCatalog.h"

#include <cmath>
#include <stdexcept>

#include "CalmLoop.h"
#include "Effects.h"
#include "FestiveLoop.h"

namespace sfx {

const std::vector<SoundSpec>& SoundCatalog::all() {
    static const std::vector<SoundSpec> specs = [] {
        std::vector<SoundSpec> s{{"bg", true}, {"2bg", true}};
        for (const auto& n : Effects::names()) s.push_back({n, false, n == "coin" ? 0.5 : 1.0});
        return s;
    }();
    return specs;
}

const SoundSpec* SoundCatalog::find(const std::string& name) {
    for (const auto& s : all())
        if (s.name == name) return &s;
    return nullptr;
}

LevelTarget SoundCatalog::target(const SoundSpec& spec) {
    // The music sits 10 dB under the effects so that a clink or a chime is heard over it; the music's
    // peaks keep more headroom for the encoder.
    if (spec.music) return {.rmsDb = kMusicDb, .peakDb = -3.0, .maxLimitDb = 3.0};
    const double playDb = 20.0 * std::log10(spec.playVolume > 0 ? spec.playVolume : 1.0);
    return {.rmsDb = kEffectDb - playDb, .peakDb = -1.0, .maxLimitDb = 6.0};
}

Clip SoundCatalog::render(const SoundSpec& spec) {
    if (spec.music) {
        Clip clip = spec.name == "bg" ? CalmLoop::render() : spec.name == "2bg" ? FestiveLoop::render() : Clip{};
        if (clip.frames() == 0) throw std::runtime_error("no music recipe for " + spec.name);
        Mastering::removeMean(clip);
        Mastering::normalise(clip, target(spec), true);
        return clip;
    }
    Clip clip = Effects::render(spec.name);
    if (clip.frames() == 0) throw std::runtime_error("no effect recipe for " + spec.name);
    Mastering::removeDc(clip);
    Mastering::trimTail(clip);
    Mastering::fadeEdges(clip, 0.002, 0.015);
    Mastering::normalise(clip, target(spec), false);
    Mastering::centre(clip);
    return clip;
}

}  // namespace sfx
