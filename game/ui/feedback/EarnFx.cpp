// Glow, sparkles and bounce, made of a few pooled-free images that destroy themselves after the tweens.
#include "game/ui/feedback/EarnFx.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace game {
namespace {

// The scale a target had before its bounce started, so bounces that overlap end where they began.
struct Bouncing {
    // Identifies the entry. Once the object is gone the reference reads as empty, and the next
    // Bounce that can play drops the entry.
    engine::Ref<engine::GameObject> target;
    engine::Vec3 base;
};
// One list for all targets, shared by Bounce and the tween callbacks that run after it has
// returned.
std::vector<Bouncing>& Active() {
    static std::vector<Bouncing> list;
    return list;
}

engine::Image* AddImage(engine::GameObject* parent, const char* name, const char* sprite, float size) {
    engine::GameObject* go = parent->CreateChild(name);
    go->rect().sizeDelta = {size, size};
    auto* img = go->AddComponent<engine::Image>();
    img->SetSpriteByName(sprite);
    img->raycastTarget = false;  // never takes a tap meant for what is under it
    return img;
}

// Bounce and Celebrate both start with this test, so a null, dying or inactive target makes them
// do nothing, as does having no current engine.
bool CanPlay(engine::GameObject* target) {
    return target && !target->IsDestroying() && target->activeInHierarchy() && engine::Engine::Current();
}

}  // namespace

void EarnFx::Bounce(engine::GameObject* target, float peak) {
    if (!CanPlay(target)) return;
    auto& active = Active();
    std::erase_if(active, [](const Bouncing& b) { return !b.target; });
    auto it = std::find_if(active.begin(), active.end(), [&](const Bouncing& b) { return b.target.get() == target; });
    // The scale is read only when the target has no entry. With base 1 and peak 1.2, a second
    // bounce starting at scale 1.1 still peaks at 1.2 and returns to 1, where reading the scale
    // again would leave it at 1.1.
    if (it == active.end()) it = active.insert(active.end(), {engine::Ref<engine::GameObject>(target), target->rect().localScale});
    const engine::Vec3 base = it->base;
    engine::RectTransform& r = target->rect();
    engine::Ref<engine::GameObject> ref(target);
    engine::DOScale(r, engine::Vec3{base.x * peak, base.y * peak, base.z}, 0.12f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([ref, base] {
            // The target may be destroyed while it grows, so the callback holds a reference and
            // checks it instead of keeping the raw pointer.
            engine::GameObject* g = ref.get();
            if (!g) return;
            engine::DOScale(g->rect(), base, 0.2f).SetEase(engine::Ease::OutSine).OnComplete([ref] {
                // With the entry gone, the next bounce reads the scale afresh and so respects a
                // change made in between.
                std::erase_if(Active(), [&](const Bouncing& b) { return !b.target || b.target == ref; });
            });
        });
}

void EarnFx::Celebrate(engine::GameObject* target, int sparkles) {
    if (!CanPlay(target)) return;
    const engine::Vec2 size = target->rect().Size();
    // The larger side sets the size of the effect within limits: a 40 by 30 icon counts as 80, a
    // 200 by 90 button as 200 and a 1000 wide panel as 360.
    const float reach = std::clamp(std::max(size.x, size.y), 80.0f, 360.0f);

    // The glow stands just behind the target, under the same parent, so the target stays fully seen.
    engine::GameObject* parent = target->parent();
    engine::GameObject* glowGo = nullptr;
    if (parent) {
        engine::Image* glow = AddImage(parent, "EarnGlow", "ui_glow", reach * 1.6f);
        glowGo = glow->gameObject();
        glowGo->SetSiblingIndex(target->siblingIndex());
        // The glow takes the target's anchors before its position, so both are laid out against
        // the parent in the same way.
        glowGo->rect().anchorMin = target->rect().anchorMin;
        glowGo->rect().anchorMax = target->rect().anchorMax;
        glowGo->rect().SetWorldPosition(target->rect().WorldPosition());
        glowGo->rect().localScale = {0.3f, 0.3f, 1};
        glow->color.a = 0.9f;
        engine::DOScale(glowGo->rect(), 1.0f, kSeconds * 0.5f).SetEase(engine::Ease::OutQuad);
        engine::DORotate(glowGo->rect(), 40, kSeconds);
        // The delay of 0.4 and the fade of 0.6 add up to kSeconds, so the glow is fully faded when
        // it is destroyed below.
        engine::DOFade(*glow, 0, kSeconds * 0.6f).SetDelay(kSeconds * 0.4f);
    }

    // Sparkles fly out evenly spread, each a little turned from the last burst's so two in a row differ.
    static int burst = 0;
    // The counter is shared by all targets and the turn repeats after seven bursts: 0, 0.45, 0.9
    // and so on up to 2.7 radians.
    const float turn = static_cast<float>(burst++ % 7) * 0.45f;
    const int n = std::clamp(sparkles, 0, kMaxSparkles);
    engine::GameObject* holder = target->CreateChild("EarnSparkles");
    holder->rect().sizeDelta = {0, 0};
    for (int i = 0; i < n; ++i) {
        engine::Image* s = AddImage(holder, "Sparkle", "ui_sparkle", 34.0f + static_cast<float>(i % 3) * 10.0f);
        engine::GameObject* go = s->gameObject();
        go->rect().localScale = {0.2f, 0.2f, 1};
        const float a = turn + static_cast<float>(i) * 6.2831853f / static_cast<float>(std::max(n, 1));
        // Neighbours alternate between two distances: at a reach of 100 they fly 55 and 75.
        const float d = reach * (0.55f + 0.2f * static_cast<float>(i % 2));
        engine::DOAnchorPos(go->rect(), {std::cos(a) * d, std::sin(a) * d}, kSeconds * 0.7f).SetEase(engine::Ease::OutQuad);
        engine::DOScale(go->rect(), 1.0f, kSeconds * 0.3f).SetEase(engine::Ease::OutQuad);
        engine::DOFade(*s, 0, kSeconds * 0.5f).SetDelay(kSeconds * 0.3f);
    }
    // Takes the sparkles with it as its children. Their fade ends at 0.8 of kSeconds, before this.
    // The glow hangs under the target's parent and needs its own call.
    engine::Scene::Destroy(holder, kSeconds);
    if (glowGo) engine::Scene::Destroy(glowGo, kSeconds);
    Bounce(target);
}

}  // namespace game
