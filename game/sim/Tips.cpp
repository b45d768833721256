// The floating-tip stack.
#include "game/sim/Tips.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "game/sim/TipItem.h"
#include "game/ui/PoolManager.h"

namespace game {

// Keeps a short queue of floating messages on screen. ShowTips first makes room by recycling the
// oldest, shifts those still live by offsetY, then takes an item from the pool, puts it at the
// origin and adds it at the back, so the front of items is the oldest.
LK_REGISTER_COMPONENT(Tips);

void Tips::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    if (auto it = fields.find("spawn"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { spawn = g; });
}

void Tips::Awake() { s_inst.Reset(this); }

void Tips::OnDestroy() {
    if (s_inst.get() == this) s_inst.Reset();
}

void Tips::RemoveOldest() {
    // Entries whose item is gone are dropped on the way, and the loop stops after recycling one
    // live item or when the queue is empty.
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
    for (auto& ref : items)
        if (TipItem* item = ref.get()) item->rect().anchoredPosition.y += offsetY;
    TipItem* item = PoolManager::CreateSceneObjectByPool<TipItem>("TipItem", spawn.get() ? spawn.get() : gameObject());
    if (!item) {
        engine::Log::Error("TipItem has no TipItem component");
        return;
    }
    item->rect().anchoredPosition = {0, 0, 0};
    item->ShowTip(tip);
    items.emplace_back(item);
}

}  // namespace game
