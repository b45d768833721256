// The floating-tip stack.
#include "game/ui/feedback/Tips.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "game/ui/feedback/TipItem.h"
#include "game/ui/PoolManager.h"

namespace game {

LK_REGISTER_COMPONENT(Tips);

void Tips::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    if (auto it = fields.find("spawn"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { spawn = g; });
    gap = fields.value("gap", gap);
}

void Tips::Awake() { s_inst.Reset(this); }

void Tips::OnDestroy() {
    if (s_inst.get() == this) s_inst.Reset();
}

void Tips::RemoveOldest() {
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
    float rise = std::max(offsetY, (item->height() + below) * 0.5f + gap);
    for (auto& ref : items)
        if (TipItem* shown = ref.get()) shown->rect().anchoredPosition.y += rise;
    items.emplace_back(item);
}

}  // namespace game
