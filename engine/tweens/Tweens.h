// The tween factories game code calls: moves, sizes, scales and rotations of RectTransforms, anchored shakes,
// value tweens, number tweens, typed text and sequences. Each returns the new tween for chaining its options
// (SetEase, SetDelay, SetLoops, OnComplete, ...); keep a TweenHandle if you need it later.
//
//   DOAnchorPos(rect(), {0, 120}, 0.3f).SetEase(Ease::OutSine).OnComplete([] { ... });
//   NewSequence().Append(DOScale(rect(), 1.2f, 0.1f)).Append(DOScale(rect(), 1.0f, 0.1f)).SetLoops(-1);
//
// Widgets add their own in their folders on top of DOProperty (fast, no std::function) or DOValue, e.g. a
// fade of a CanvasGroup in engine/ui:
//   inline ValueTween<float>& DOFade(CanvasGroup& g, float to, float d) {
//       return DOProperty<float>(g, [](Object& o) { return static_cast<CanvasGroup&>(o).alpha; },
//                                [](Object& o, const float& v) { static_cast<CanvasGroup&>(o).alpha = v; }, to, d);
//   }
// (DOFade for CanvasGroup / Image / Text and DOFillAmount for Image belong there.)
//
// All need a running Engine (its TweenManager); without one they throw std::logic_error.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/tweens/CounterTween.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TextTween.h"
#include "engine/tweens/TweenHandle.h"
#include "engine/tweens/TweenManager.h"
#include "engine/tweens/ValueTween.h"

namespace engine {

// The running engine's tween manager; throws std::logic_error when no engine runs.
TweenManager& CurrentTweens();

template <class T>
ValueTween<T>& DOProperty(Object& target, typename ValueTween<T>::GetFn get, typename ValueTween<T>::SetFn set,
                          T to, float duration) {
    return CurrentTweens().Create<ValueTween<T>>(target, get, set, to, duration);
}

// target may be nullptr (the tween then lives until it ends); with a target, get/set are called only while it
// is alive.
template <class T>
ValueTween<T>& DOValue(Object* target, std::function<T()> get, std::function<void(const T&)> set, T to,
                       float duration) {
    return CurrentTweens().Create<ValueTween<T>>(target, std::move(get), std::move(set), to, duration);
}

ValueTween<Vec2>& DOAnchorPos(RectTransform& rect, Vec2 to, float duration);
ValueTween<float>& DOAnchorPosX(RectTransform& rect, float to, float duration);
ValueTween<float>& DOAnchorPosY(RectTransform& rect, float to, float duration);
ValueTween<Vec2>& DOSizeDelta(RectTransform& rect, Vec2 to, float duration);
ValueTween<Vec3>& DOScale(RectTransform& rect, Vec3 to, float duration);
ValueTween<Vec3>& DOScale(RectTransform& rect, float to, float duration);  // x and y; z stays
ValueTween<float>& DORotate(RectTransform& rect, float degrees, float duration);
Tween& DOShakeAnchorPos(RectTransform& rect, float duration, Vec2 strength, int vibrato = 10,
                        float randomness = 90, bool fadeOut = true);
Tween& DOShakeAnchorPos(RectTransform& rect, float duration, float strength = 100, int vibrato = 10,
                        float randomness = 90, bool fadeOut = true);

// Counts from `from` to `to`, calling `setter` with each new number.
CounterTween& DOCounter(Object* target, int64_t from, int64_t to, float duration, CounterTween::Setter setter);
// Reveals `fullText` character by character through `setter` (see TextTween.h).
TextTween& DOText(Object* target, TextTween::Setter setter, std::string fullText, float duration);

Sequence& NewSequence();

// Kills the tweens whose target is `target`; returns how many.
int KillTweens(const Object* target, bool complete = false);

}  // namespace engine
