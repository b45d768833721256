// The RectTransform tween factories, on plain accessor functions (no std::function per tween).
#include "engine/tweens/Tweens.h"

#include <stdexcept>

#include "engine/tweens/ShakeTween.h"

namespace engine {
namespace {
// Builds tweens that move, size, scale, rotate or shake a RectTransform, count numbers or type
// text, and gives each to the running engine's manager, which owns it. The property factories pass
// captureless lambdas, which convert to plain function pointers; these get the target back as an
// Object and cast it here. The unchecked cast holds because those factories accept only a
// RectTransform as target.
RectTransform& R(Object& o) { return static_cast<RectTransform&>(o); }
}  // namespace

TweenManager& CurrentTweens() {
    TweenManager* m = TweenManager::Current();
    if (!m) throw std::logic_error("tweens need a running engine");
    return *m;
}

ValueTween<Vec2>& DOAnchorPos(RectTransform& rect, Vec2 to, float duration) {
    return DOProperty<Vec2>(
        rect, [](Object& o) { return R(o).anchoredPosition.xy(); },
        [](Object& o, const Vec2& v) {
            // Writes the two components one by one, so the rest of anchoredPosition keeps its
            // value.
            R(o).anchoredPosition.x = v.x;
            R(o).anchoredPosition.y = v.y;
        },
        to, duration);
}

// Touches x only, so it can run beside DOAnchorPosY on the same rect without either overwriting
// the other.
ValueTween<float>& DOAnchorPosX(RectTransform& rect, float to, float duration) {
    return DOProperty<float>(
        rect, [](Object& o) { return R(o).anchoredPosition.x; },
        [](Object& o, const float& v) { R(o).anchoredPosition.x = v; }, to, duration);
}

ValueTween<float>& DOAnchorPosY(RectTransform& rect, float to, float duration) {
    return DOProperty<float>(
        rect, [](Object& o) { return R(o).anchoredPosition.y; },
        [](Object& o, const float& v) { R(o).anchoredPosition.y = v; }, to, duration);
}

ValueTween<Vec2>& DOSizeDelta(RectTransform& rect, Vec2 to, float duration) {
    return DOProperty<Vec2>(
        rect, [](Object& o) { return R(o).sizeDelta; }, [](Object& o, const Vec2& v) { R(o).sizeDelta = v; }, to,
        duration);
}

ValueTween<Vec3>& DOScale(RectTransform& rect, Vec3 to, float duration) {
    return DOProperty<Vec3>(
        rect, [](Object& o) { return R(o).localScale; }, [](Object& o, const Vec3& v) { R(o).localScale = v; }, to,
        duration);
}

ValueTween<Vec3>& DOScale(RectTransform& rect, float to, float duration) {
    // z is read at this call, while the start scale is read when the tween first plays. With z at
    // 2, a target of 1.2 becomes {1.2, 1.2, 2}.
    return DOScale(rect, Vec3{to, to, rect.localScale.z}, duration);
}

// Interpolates the plain number without wrapping at 360: from 350 to 10 the halfway value is 180,
// the long way round.
ValueTween<float>& DORotate(RectTransform& rect, float degrees, float duration) {
    return DOProperty<float>(
        rect, [](Object& o) { return R(o).localRotation; }, [](Object& o, const float& v) { R(o).localRotation = v; },
        degrees, duration);
}

Tween& DOShakeAnchorPos(RectTransform& rect, float duration, Vec2 strength, int vibrato, float randomness,
                        bool fadeOut) {
    return CurrentTweens().Create<ShakeTween>(rect, duration, strength, vibrato, randomness, fadeOut);
}

Tween& DOShakeAnchorPos(RectTransform& rect, float duration, float strength, int vibrato, float randomness,
                        bool fadeOut) {
    return DOShakeAnchorPos(rect, duration, Vec2{strength, strength}, vibrato, randomness, fadeOut);
}

CounterTween& DOCounter(Object* target, int64_t from, int64_t to, float duration, CounterTween::Setter setter) {
    return CurrentTweens().Create<CounterTween>(target, from, to, duration, std::move(setter));
}

TextTween& DOText(Object* target, TextTween::Setter setter, std::string fullText, float duration) {
    return CurrentTweens().Create<TextTween>(target, std::move(setter), std::move(fullText), duration);
}

Sequence& NewSequence() { return CurrentTweens().Create<Sequence>(); }

// Unlike the factories, this returns 0 instead of throwing when no engine runs.
int KillTweens(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillAll(target, complete) : 0;
}

}  // namespace engine
