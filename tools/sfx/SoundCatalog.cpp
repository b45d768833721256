// Music names end in "bg" (one track at a time, looped); every other name is a one-shot effect.
#include "SoundCatalog.h"

#include <stdexcept>

#include "CalmLoop.h"
#include "Effects.h"
#include "FestiveLoop.h"

namespace sfx {

const std::vector<SoundSpec>& SoundCatalog::all() {
    static const std::vector<SoundSpec> specs = [] {
        std::vector<SoundSpec> s{{"bg", true}, {"2bg", true}};
        for (const auto& n : Effects::names()) s.push_back({n, false});
        return s;
    }();
    return specs;
}

const SoundSpec* SoundCatalog::find(const std::string& name) {
    for (const auto& s : all())
        if (s.name == name) return &s;
    return nullptr;
}

const LevelTarget& SoundCatalog::target(bool music) {
    // Music sits under the effects; effects share one loudness so none jumps out.
    static const LevelTarget musicTarget{.rmsDb = -20.0, .peakDb = -3.0, .maxLimitDb = 3.0};
    static const LevelTarget effectTarget{.rmsDb = -16.0, .peakDb = -1.0, .maxLimitDb = 6.0};
    return music ? musicTarget : effectTarget;
}

Clip SoundCatalog::render(const SoundSpec& spec) {
    if (spec.music) {
        Clip clip = spec.name == "bg" ? CalmLoop::render() : spec.name == "2bg" ? FestiveLoop::render() : Clip{};
        if (clip.frames() == 0) throw std::runtime_error("no music recipe for " + spec.name);
        Mastering::removeMean(clip);
        Mastering::normalise(clip, target(true), true);
        return clip;
    }
    Clip clip = Effects::render(spec.name);
    if (clip.frames() == 0) throw std::runtime_error("no effect recipe for " + spec.name);
    Mastering::removeDc(clip);
    Mastering::trimTail(clip);
    Mastering::fadeEdges(clip, 0.002, 0.015);
    Mastering::normalise(clip, target(false), false);
    Mastering::centre(clip);
    return clip;
}

}  // namespace sfx
