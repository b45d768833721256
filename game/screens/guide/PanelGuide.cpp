// The tutorial window: loading a step, typing its hint, and keeping the hint box off what the step is about.
#include "game/screens/guide/PanelGuide.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "game/data/LanguageManager.h"
#include "game/screens/guide/GuideMgr.h"

namespace game {

LK_REGISTER_COMPONENT(PanelGuide);

// The present values serve as defaults, so a template without these fields keeps 300 and 1250.
void PanelGuide::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    tipLowY = fields.value("tipLowY", tipLowY);
    tipHighY = fields.value("tipHighY", tipHighY);
}

// Finds the window's parts by name and keeps them as Refs, which the other methods check before
// use. HideHand comes last because it needs the hand found here.
void PanelGuide::OnInit() {
    UIWindowBase::OnInit();
    skip = GetObject("skip");
    tip = GetObject("tip");
    hind = GetObject("hind");
    obj = GetObject("obj");
    catcher = GetObject("onScreenClick");
    if (engine::GameObject* t = GetObject("tipText")) tipText = t->GetComponent<engine::Text>();
    AddOnClickListener("skip", [] { GuideMgr::Inst().Skip(); });
    AddOnClickListener("onScreenClick", [] { GuideMgr::Inst().OnScreenClick(); });
    bool chinese = LanguageManager::IsChinese();
    if (engine::Text* t = tipText.get()) t->fontSize = chinese ? 48 : 40;
    // Characters a second: a hint of 20 Chinese characters and one of 40 letters both take 2
    // seconds.
    tipSpeed = chinese ? 10.0f : 20.0f;
    HideHand();
}

// The hand may sit under a highlighted control, so it is fetched back on closing and does not stay
// behind there.
void PanelGuide::OnClose() {
    UIWindowBase::OnClose();
    if (tweener.IsActive()) tweener.Kill();
    tweener = engine::TweenHandle();
    HideHand();
}

// Can be called at any time: a hand already under the window is just hidden. Bringing it back also
// keeps it from being destroyed along with the control it pointed at.
void PanelGuide::HideHand() {
    engine::GameObject* hand = hind.get();
    if (!hand) return;
    if (hand->parent() != gameObject()) hand->SetParent(gameObject(), false);
    hand->SetActive(false);
}

void PanelGuide::Load(const GuideItem& item) {
    if (engine::GameObject* s = skip.get()) s->SetActive(item.isShowSkip);
    // Typing left over from the previous step is stopped first, or it would go on changing the
    // number of visible letters in the new hint.
    if (tweener.IsActive()) tweener.Kill();
    tweener = engine::TweenHandle();
    if (engine::GameObject* box = tip.get()) {
        box->SetActive(item.isShowTip);
        // Starts again from the lowest place; the new step's things push the box up as Highlight
        // reports them through KeepClear.
        box->rect().anchoredPosition.y = tipLowY;
    }
    keepClear_.clear();
    engine::Text* label = tipText.get();
    if (item.isShowTip && label) {
        // The whole hint is laid out once and revealed letter by letter, so letters appear where they stay.
        label->setText(item.tipText);
        label->visibleCharacters = 0;
        // Counts characters, not bytes, by leaving out UTF-8 continuation bytes (10xxxxxx): an é
        // takes two bytes and counts once. This sets the duration, so 40 characters at 20 a second
        // take 2 seconds, while the end value comes from the parsed text.
        size_t count = 0;
        for (unsigned char c : item.tipText)
            if ((c & 0xC0) != 0x80) ++count;
        const float shown =
            static_cast<float>(engine::ParseRichText(engine::DecodeUtf8(item.tipText), label->richText, {}).size());
        engine::Ref<engine::Text> ref(label);
        auto& tween = engine::DOValue<float>(
            label, [ref] { return ref ? static_cast<float>(std::max(ref->visibleCharacters, 0)) : 0.0f; },
            [ref](const float& v) {
                if (ref) ref->visibleCharacters = static_cast<int>(v);
            },
            shown, static_cast<float>(count) / std::max(tipSpeed, 1.0f));
        tween.SetEase(engine::Ease::Linear);
        // -1 lifts the limit on visible letters, and the emptied handle makes IsTyping() false, so
        // the next press ends the step.
        tween.OnComplete([this, ref] {
            if (ref) ref->visibleCharacters = -1;
            tweener = engine::TweenHandle();
        });
        tweener = tween;
    }
    HideHand();
    if (engine::GameObject* c = catcher.get()) {
        c->SetActive(true);
        // A press anywhere ends the step just when nothing is forced; otherwise the catcher's
        // button is off and the handlers on the highlighted controls do it.
        if (auto* b = c->GetComponent<engine::Button>())
            b->interactable = !item.isForceGuide && item.forcePathInHierarchy.empty();
    }
}

bool PanelGuide::CatcherPressable() const {
    engine::GameObject* c = catcher.get();
    auto* b = c ? c->GetComponent<engine::Button>() : nullptr;
    return b && b->interactable;
}

// Shows the full hint even if no typing is running, as the label is set directly after the tween
// is completed.
void PanelGuide::FinishTyping() {
    if (tweener.IsActive()) tweener.Complete();
    tweener = engine::TweenHandle();
    if (engine::Text* label = tipText.get()) label->visibleCharacters = -1;
}

void PanelGuide::SetHindPos(engine::GameObject* parent, engine::Vec2 offset) {
    engine::GameObject* hand = hind.get();
    if (!hand || !parent) return;
    hand->SetParent(parent, false);
    hand->SetAsLastSibling();
    // An offset of (10, -5) puts the hand at (122, -85) from its anchor on the control.
    hand->rect().anchoredPosition = {kHandX + offset.x, kHandY + offset.y, 0};
    hand->SetActive(true);
    // The hint box never hides what it asks the player to press.
    KeepClear(parent);
}

// Grows the box's rectangle to take in its active direct children: a box from y 0 to 50 with a tab
// from 45 to 60 gives 0 to 60. Without a box the result is an empty rectangle.
engine::Rect PanelGuide::TipRect() const {
    engine::GameObject* box = tip.get();
    if (!box) return {};
    engine::Rect r = box->rect().WorldRect();
    // The name tab stands out over the box's top edge.
    for (const auto& child : box->children()) {
        if (!child->activeSelf()) continue;
        const engine::Rect c = child->rect().WorldRect();
        const float x0 = std::min(r.x, c.x), y0 = std::min(r.y, c.y);
        const float x1 = std::max(r.x + r.width, c.x + c.width), y1 = std::max(r.y + r.height, c.y + c.height);
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    return r;
}

bool PanelGuide::Covers(engine::GameObject* shown) const {
    engine::GameObject* box = tip.get();
    return box && box->activeSelf() && shown && shown->activeInHierarchy() && TipRect().Overlaps(shown->rect().WorldRect());
}

// Adds up the overlap with each watched object, so 20 by 10 units covered count 200. Edges that
// just touch count nothing, and hidden or destroyed objects are passed over.
float PanelGuide::CoveredArea() const {
    const engine::Rect r = TipRect();
    float area = 0;
    auto add = [&](engine::GameObject* shown) {
        if (!shown || !shown->activeInHierarchy()) return;
        const engine::Rect o = shown->rect().WorldRect();
        const float w = std::min(r.x + r.width, o.x + o.width) - std::max(r.x, o.x);
        const float h = std::min(r.y + r.height, o.y + o.height) - std::max(r.y, o.y);
        if (w > 0 && h > 0) area += w * h;
    };
    for (const engine::Ref<engine::GameObject>& shown : keepClear_) add(shown.get());
    // The hand belongs to what is pressed: the box does not sit on it either.
    if (engine::GameObject* hand = hind.get(); hand && hand->parent() != gameObject()) add(hand);
    return area;
}

// Moves the box for real at each try, since CoveredArea measures it where it stands. From 300 it
// tries 325, 350 and so on up to 1250, which is tried even if the steps do not land on it. It
// stops at the first free place; among equally bad ones the strict comparison keeps the lowest.
void PanelGuide::Place() {
    engine::GameObject* box = tip.get();
    if (!box) return;
    float& y = box->rect().anchoredPosition.y;
    float bestY = tipLowY, bestArea = -1;
    for (float at = tipLowY;; at = std::min(at + kTipStep, tipHighY)) {
        y = at;
        const float area = CoveredArea();
        if (bestArea < 0 || area < bestArea) {
            bestY = at;
            bestArea = area;
        }
        if (area == 0 || at >= tipHighY) break;
    }
    y = bestY;
}

// The object is remembered even if the box is clear of it now, so that Update can react when it
// moves under the box later.
void PanelGuide::KeepClear(engine::GameObject* shown) {
    if (!shown) return;
    keepClear_.emplace_back(shown);
    if (Covers(shown)) Place();
}

// Moves the box just when something is covered, so it stays put once clear instead of sinking back
// while the hint is read.
void PanelGuide::Update() {
    engine::GameObject* box = tip.get();
    if (!box || !box->activeSelf() || keepClear_.empty()) return;
    if (CoveredArea() > 0) Place();
}

void PanelGuide::ShowDark(bool shown) {
    if (engine::GameObject* d = obj.get()) d->SetActive(shown);
}

// The window itself stays open. The watch list is emptied too, so things from the ended step no
// longer push the box about.
void PanelGuide::Rest() {
    ShowDark(false);
    if (engine::GameObject* c = catcher.get()) c->SetActive(false);
    if (engine::GameObject* box = tip.get()) box->SetActive(false);
    keepClear_.clear();
    HideHand();
}

}  // namespace game
