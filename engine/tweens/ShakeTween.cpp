// Shake offsets are drawn once at start; playing the tween walks through them.
#include "engine/tweens/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace engine {

// Moves a rect along a random path of offsets and back to where it stood. Startup must run first:
// it stores the origin and draws the points. Render only interpolates between them, so the same
// progress gives the same offset however often it is shown.
ShakeTween::ShakeTween(RectTransform& target, float duration, Vec2 strength, int vibrato, float randomness,
                       bool fadeOut)
    : rect_(&target), strength_(strength), vibrato_(std::max(1, vibrato)), randomness_(randomness), fadeOut_(fadeOut) {
    SetTarget(&target);
    duration_ = duration;
    ease_ = Ease::Linear;
}

void ShakeTween::Startup() {
    if (RectTransform* r = rect_.get()) origin_ = r->anchoredPosition;
    // Two is the least: one shake and the closing zero, which also keeps n - 1 from being zero
    // below. Vibrato 10 over 0.5 s gives 5.
    int n = std::max(2, static_cast<int>(std::lround(vibrato_ * duration_)));
    points_.clear();
    points_.reserve(static_cast<size_t>(n));
    Random& rnd = Random::Global();
    float angle = rnd.Range(0.0f, 360.0f);
    for (int i = 0; i < n - 1; ++i) {
        // With n = 5 the four shakes get 1, 0.75, 0.5 and 0.25.
        float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
        // Each shake swings roughly opposite the last, turned by up to `randomness` degrees.
        angle += 180.0f + rnd.Range(-randomness_, randomness_);
        float rad = angle * static_cast<float>(std::numbers::pi) / 180.0f;
        points_.push_back({std::cos(rad) * strength_.x * fade, std::sin(rad) * strength_.y * fade});
    }
    points_.push_back({0, 0});
}

void ShakeTween::Render(double e, bool, bool) {
    RectTransform* r = rect_.get();
    if (!r || points_.empty()) return;
    // With 5 points and e = 0.5, pos is 2.5, so the offset lies halfway between points_[1] and
    // points_[2].
    double pos = e * static_cast<double>(points_.size());
    size_t i = std::min(points_.size() - 1, static_cast<size_t>(pos));
    double f = pos - static_cast<double>(i);
    Vec2 a = i == 0 ? Vec2{0, 0} : points_[i - 1];
    Vec2 b = points_[i];
    if (e >= 1) a = b = Vec2{0, 0};
    Vec2 off = Vec2::Lerp(a, b, static_cast<float>(std::clamp(f, 0.0, 1.0)));
    r->anchoredPosition = {origin_.x + off.x, origin_.y + off.y, origin_.z};
}

}  // namespace engine
