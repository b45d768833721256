// Floating tip animation.
#include "game/ui/feedback/TipItem.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/tweens/Tweens.h"
#include "game/ui/feedback/Tips.h"

namespace game {

// Plays a tip's whole showing on one pooled object. ShowTip clears what the last run left behind,
// sizes the pill, pops it in and starts Animate, which waits, floats flyRect up while fading it,
// and finally has Tips take the oldest item off its stack. That removal comes back through
// StopAnim, which also runs when the item is disabled. Tips reads height() right after ShowTip, so
// the fit has to happen inside it.
LK_REGISTER_COMPONENT(TipItem);

void TipItem::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    if (auto it = fields.find("tipText"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { tipText = g ? g->GetComponent<engine::Text>() : nullptr; });
    if (auto it = fields.find("flyRect"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { flyRect = g; });
    if (auto it = fields.find("padding"); it != fields.end() && it->is_array() && it->size() == 2)
        padding = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    if (auto it = fields.find("minSize"); it != fields.end() && it->is_array() && it->size() == 2)
        minSize = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    maxWidth = fields.value("maxWidth", maxWidth);
}

void TipItem::FitToText() {
    engine::GameObject* fly = flyRect.get();
    engine::Text* t = tipText.get();
    if (!fly || !t) return;
    // With the default sizes, text 500 wide gives 500 + 72 = 572, 200 gives the 360 minimum and
    // 900 the 880 limit. The inner max keeps the upper bound from falling under the lower one,
    // which std::clamp does not allow.
    float width = std::clamp(t->PreferredWidth() + 2 * padding.x, minSize.x, std::max(minSize.x, maxWidth));
    // The width goes in first because the wrapped height read below depends on it; minSize.y only
    // stands in until then.
    fly->rect().sizeDelta = {width, minSize.y};
    // The text fills the pill less the padding, and wraps inside it.
    t->rect().sizeDelta = {-2 * padding.x, -2 * padding.y};
    height_ = std::max(minSize.y, t->PreferredHeight() + 2 * padding.y);
    fly->rect().sizeDelta = {width, height_};
}

void TipItem::Awake() {
    if (!canvasGroup) canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
}

void TipItem::ShowTip(const std::string& tip) {
    StopAnim();
    if (engine::Text* t = tipText.get()) t->setText(tip);
    FitToText();
    if (engine::CanvasGroup* g = canvasGroup.get()) g->alpha = 1;
    if (engine::GameObject* fly = flyRect.get()) {
        fly->rect().anchoredPosition = {0, 0, fly->rect().anchoredPosition.z};
        fly->rect().localScale = {0.5f, 0.5f, 1};
        engine::DOScale(fly->rect(), engine::Vec3{1, 1, 1}, 0.1f).SetEase(engine::Ease::OutQuad);
    }
    StartRoutine(Animate());
}

engine::Routine TipItem::Animate() {
    co_await engine::Seconds(1);
    if (engine::GameObject* fly = flyRect.get())
        engine::DOAnchorPosY(fly->rect(), fly->rect().anchoredPosition.y + Tips::offsetY, 0.2f)
            .SetEase(engine::Ease::Linear);
    if (engine::CanvasGroup* g = canvasGroup.get()) {
        engine::Ref<engine::CanvasGroup> ref(g);
        engine::DOValue<float>(
            g, [ref] { return ref ? ref->alpha : 0.0f; },
            [ref](const float& a) {
                if (ref) ref->alpha = a;
            },
            0.0f, 0.2f)
            .SetEase(engine::Ease::Linear);
    }
    // Halfway through the 0.2 second rise and fade, so the shrink ends together with them.
    co_await engine::Seconds(0.1);
    if (engine::GameObject* fly = flyRect.get())
        engine::DOScale(fly->rect(), engine::Vec3{0.8f, 0.8f, 1}, 0.1f).SetEase(engine::Ease::Linear);
    co_await engine::Seconds(0.1);
    // Tips leave in the order they came, so the oldest is this one.
    if (Tips* tips = Tips::Inst()) tips->RemoveOldest();
}

void TipItem::StopAnim() {
    // Ending Animate also cancels its pending RemoveOldest call, which could otherwise take a
    // different tip off the stack.
    StopAllRoutines();
    if (engine::GameObject* fly = flyRect.get()) engine::KillTweens(&fly->rect());
    if (engine::CanvasGroup* g = canvasGroup.get()) engine::KillTweens(g);
}

}  // namespace game
