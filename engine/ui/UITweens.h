// Tweens of UI widgets: fades of canvas groups and graphics (images, texts), colours, and image fill amounts.
// They die with their widget like every tween.
//
//   DOFade(*group, 0, 0.4f).SetEase(Ease::Linear);
//   DOFillAmount(*bar, 1, 3.3f).OnComplete([] { ... });
#pragma once
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

inline ValueTween<float>& DOFade(CanvasGroup& group, float to, float duration) {
    return DOProperty<float>(
        group, [](Object& o) { return static_cast<CanvasGroup&>(o).alpha; },
        [](Object& o, const float& v) { static_cast<CanvasGroup&>(o).alpha = v; }, to, duration);
}

// The alpha of an Image's or Text's colour.
inline ValueTween<float>& DOFade(Graphic& graphic, float to, float duration) {
    return DOProperty<float>(
        graphic, [](Object& o) { return static_cast<Graphic&>(o).color.a; },
        [](Object& o, const float& v) { static_cast<Graphic&>(o).color.a = v; }, to, duration);
}

inline ValueTween<Color>& DOColor(Graphic& graphic, Color to, float duration) {
    return DOProperty<Color>(
        graphic, [](Object& o) { return static_cast<Graphic&>(o).color; },
        [](Object& o, const Color& v) { static_cast<Graphic&>(o).color = v; }, to, duration);
}

inline ValueTween<float>& DOFillAmount(Image& image, float to, float duration) {
    return DOProperty<float>(
        image, [](Object& o) { return static_cast<Image&>(o).fillAmount(); },
        [](Object& o, const float& v) { static_cast<Image&>(o).setFillAmount(v); }, to, duration);
}

}  // namespace engine
