// The floating-tip stack.
#include "game/ui/feedback/Tips.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "game/ui/feedback/TipItem.h"
#include "game/ui/PoolManager.h"

namespace game {

// Queues the shown tips and places them by their own rects, leaving flyRect to each tip's
// animation. ShowTips makes room, fills a pooled item, lifts the earlier ones by a step worked out
// from the pill heights, appends the new one and then checks it against the registered pop-up
// boxes. Tips come off through RemoveOldest, called here when the stack is full and by a tip as
// its animation ends.
LK_REGISTER_COMPONENT(Tips);

void Tips::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    if (auto it = fields.find("spawn"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { spawn = g; });
    gap = fields.value("gap", gap);
}

void Tips::Awake() { s_inst.Reset(this); }

void Tips::OnDestroy() {
    // Another Tips may have taken the slot in its Awake by now, so only the current holder clears
    // it.
    if (s_inst.get() == this) s_inst.Reset();
}

void Tips::RemoveOldest() {
    // Empty references are dropped along the way; the loop ends after one live tip.
    while (!items.empty()) {
        engine::Ref<TipItem> oldest = items.front();
        items.pop_front();
        if (TipItem* item = oldest.get()) {
            item->StopAnim();
            PoolManager::DestoryByRecycle(item->gameObject());
            return;
        }
    }
}

void Tips::ShowTips(const std::string& tip) {
    if (static_cast<int>(items.size()) >= kMaxShown) RemoveOldest();
    TipItem* item = PoolManager::CreateSceneObjectByPool<TipItem>("TipItem", spawn.get() ? spawn.get() : gameObject());
    if (!item) {
        engine::Log::Error("TipItem has no TipItem component");
        return;
    }
    item->rect().anchoredPosition = {0, 0, 0};
    item->ShowTip(tip);
    // One-line pills move up by offsetY; a taller one pushes the stack far enough to keep the gap.
    float below = 0;
    for (auto it = items.rbegin(); it != items.rend() && below == 0; ++it)
        if (TipItem* newest = it->get()) below = newest->height();
    // Pills are spaced by their centres: two of height 68 need 68 + 10 = 78, so offsetY's 80 wins,
    // while 104 and 68 need 86 + 10 = 96.
    float rise = std::max(offsetY, (item->height() + below) * 0.5f + gap);
    for (auto& ref : items)
        if (TipItem* shown = ref.get()) shown->rect().anchoredPosition.y += rise;
    items.emplace_back(item);
    StayOffPopUps();
}

void Tips::KeepClearOf(engine::GameObject* box) {
    if (!box) return;
    std::erase_if(keepClear_, [](const engine::Ref<engine::GameObject>& g) { return !g; });
    if (std::find(keepClear_.begin(), keepClear_.end(), engine::Ref<engine::GameObject>(box)) == keepClear_.end())
        keepClear_.emplace_back(box);
    StayOffPopUps();
}

void Tips::StayOffPopUps() {
    TipItem* newest = nullptr;
    for (auto it = items.rbegin(); it != items.rend() && !newest; ++it) newest = it->get();
    if (!newest) return;
    // Where the newest pill stands while it is read (it floats up only as it fades), in world units.
    const float centre = newest->rect().WorldPosition().y;
    float lift = 0;
    for (const engine::Ref<engine::GameObject>& ref : keepClear_) {
        engine::GameObject* box = ref.get();
        if (!box || !box->activeInHierarchy()) continue;
        const engine::Rect r = box->rect().WorldRect();
        // For a pill 68 high centred at 0 and a box from -100 to 200, bottom is -34, so lift
        // becomes 200 + 10 + 34 = 244 and the pill's bottom lands at 210. Boxes later in the list
        // are tested against the raised position.
        const float bottom = centre + lift - newest->height() / 2, top = bottom + newest->height();
        if (top > r.y && bottom < r.y + r.height) lift += r.y + r.height + gap - bottom;
    }
    if (lift <= 0) return;
    // The stack keeps its order: each older pill stays at least one step over the one after it.
    float below = newest->rect().anchoredPosition.y += lift;
    float belowHeight = newest->height();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        TipItem* tip = it->get();
        if (!tip || tip == newest) continue;
        const float least = below + std::max(offsetY, (tip->height() + belowHeight) * 0.5f + gap);
        float& y = tip->rect().anchoredPosition.y;
        // A tip already high enough stays where it is; only a step that has become too small is
        // widened.
        y = std::max(y, least);
        below = y;
        belowHeight = tip->height();
    }
}

}  // namespace game
