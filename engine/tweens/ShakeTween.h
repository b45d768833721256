// Shakes a RectTransform's anchored position around where it stood at start and settles back there.
// `vibrato` is shakes per second; each shake goes to a random direction at a strength that fades out
// (unless fadeOut is false). Directions come from the engine's global Random, so a seeded run repeats.
#pragma once
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Vec.h"
#include "engine/tweens/Tween.h"

namespace engine {

class ShakeTween : public Tween {
public:
    ShakeTween(RectTransform& target, float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut);

protected:
    void Startup() override;
    void Render(double e, bool, bool) override;

private:
    Ref<RectTransform> rect_;
    Vec2 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Vec3 origin_;
    std::vector<Vec2> points_;  // offsets from the origin; the last one is zero
};

}  // namespace engine
