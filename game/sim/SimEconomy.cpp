// Connects the restaurant floor to the economy's models (decorations, dishes, level, bonuses) and gives the
// economy its room seams (a decoration put in use, a table bought into an empty slot). The street's stalls
// reach the mini-games through the seams the mini-games fill.
#include "game/core/DataManager.h"
#include "game/core/TypeName.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/economy/decorations/PanelDecoration.h"
#include "game/economy/dishes/Dish.h"
#include "game/economy/level/Restaurant.h"
#include "game/economy/staff/Staff.h"
#include "game/sim/SimHooks.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// Fills the SimHooks fields with lambdas that read the economy models, and two EconomyHooks fields
// with lambdas that act on the rooms and orders. Each model is looked up through Model at the
// moment a hook is called, so the hooks can be installed before the models exist. Until then a
// lookup yields null and the hook returns an empty or zero result, or does nothing. Results leave
// as plain view structs or values, so the floor never holds pointers into the models.
template <class T>
T* Model() {
    return DataManager::HasModle(TypeNameOf<T>()) ? DataManager::GetModle<T>() : nullptr;
}

// Copies the slot's state at this moment; a caller that keeps the view does not see later unlocks
// or changes of decoration.
SlotView View(const DecorationPartHindle& h) {
    SlotView v;
    v.type = h.data.type;
    v.unlocked = h.IsUnlock();
    v.inUse = h.GetDecoration();
    // front() on an empty chain would be undefined, so a slot without a chain gets an empty id.
    v.firstId = h.Chain().empty() ? std::string() : h.Chain().front();
    v.part = h.data.part;
    return v;
}

// The lambda is called on the spot, so the hooks are installed during static initialization.
// SimHooks::Get holds a function-local static, which is built on first use and therefore exists
// whichever file is initialized first.
const bool kEconomySet = [] {
    SimHooks& s = SimHooks::Get();
    s.roomSlots = [](Room room) {
        std::vector<SlotView> out;
        if (auto* m = Model<DecorationPart>())
            for (const DecorationPartHindle& h : m->Slots(room)) out.push_back(View(h));
        return out;
    };
    s.slot = [](Room room, int type) -> std::optional<SlotView> {
        auto* m = Model<DecorationPart>();
        DecorationPartHindle* h = m ? m->GetPart(room, type) : nullptr;
        if (!h) return std::nullopt;
        return View(*h);
    };
    s.decoration = [](const std::string& id) -> std::optional<DecorationView> {
        auto* m = Model<Decoration>();
        DecorationHindle* d = m ? m->Find(id) : nullptr;
        if (!d) return std::nullopt;
        return DecorationView{d->data.icon, d->data.currency, d->data.price, d->data.funcValue, d->data.decorationFunc};
    };
    s.nextUnlockId = [](Room room, int type) {
        auto* m = Model<DecorationPart>();
        DecorationPartHindle* h = m ? m->GetPart(room, type) : nullptr;
        return h ? h->GetNextUnlockId() : std::string();
    };
    s.openDecoration = [](Room room, int type, const std::string& id) {
        auto* parts = Model<DecorationPart>();
        auto* decos = Model<Decoration>();
        DecorationPartHindle* part = parts ? parts->GetPart(room, type) : nullptr;
        DecorationHindle* deco = decos ? decos->Find(id) : nullptr;
        // The window needs both the slot and the decoration, so an unknown id or a missing slot
        // opens nothing.
        if (!part || !deco) return;
        if (auto* w = UIManager::OpenUIWindow<PanelDecoration>()) w->ShowDecoration(deco, part);
    };
    s.level = [] {
        auto* m = Model<Restaurant>();
        return m ? m->Level() : 0;
    };
    s.levelAccount = [] {
        auto* m = Model<Restaurant>();
        // curLevel is asked for only when the level table has entries; with an empty table the
        // result is 0.
        return m && !m->data.empty() ? m->curLevel().account : 0.0f;
    };
    s.levelRubbishRate = [] {
        auto* m = Model<Restaurant>();
        return m && !m->data.empty() ? m->curLevel().rubishRate : 0.0f;
    };
    // The two sources add up independently: if Staff gives 2 and DecorationPart is not there yet,
    // the total is 2.
    s.countFunc = [](DecorationFunc f) {
        float total = 0;
        if (auto* m = Model<Staff>()) total += m->CountFunc(f);
        if (auto* m = Model<DecorationPart>()) total += m->CountFunc(f);
        return total;
    };
    s.getDish = [](int n) {
        std::vector<std::pair<std::string, int>> out;
        if (auto* m = Model<Dish>())
            for (auto& [dish, count] : m->GetDish(n))
                if (dish) out.emplace_back(dish->data.id, count);
        return out;
    };
    s.dish = [](const std::string& id) -> std::optional<DishView> {
        auto* m = Model<Dish>();
        DishHindle* d = m ? m->Get(id) : nullptr;
        if (!d) return std::nullopt;
        return DishView{d->data.name, d->SoldPrice(), d->data.buyPrice, static_cast<float>(d->data.makeTime)};
    };
    s.recordSale = [](const std::string& id, int count) {
        auto* m = Model<Dish>();
        if (DishHindle* d = m ? m->Get(id) : nullptr) d->SetSale(d->Sale() + count);
    };
    // EconomyHooks is read inside the lambda, at call time, so a handler set there later is still
    // used.
    s.completeTask = [](TaskType t) { EconomyHooks::Get().CompleteTask(t); };
    // With this field set, SimHooks::IsGuidePass takes this route and no longer reads the stored
    // flag itself.
    s.isGuidePass = [](const std::string& id) { return EconomyHooks::Get().IsGuidePass(id); };

    EconomyHooks& e = EconomyHooks::Get();
    // From here the direction turns round: the economy calls into the floor, and the call has no
    // effect while there is no RoomMgr or no such room.
    e.changeFace = [](Room room, int type, const std::string& id) {
        if (RoomMgr* m = RoomMgr::Inst())
            if (BaseRoom* r = m->GetRoom(room)) r->ChangeFace(type, id);
    };
    e.tableFreed = [] {
        if (OrderMgr* m = OrderMgr::Inst()) m->OnEmpty();
    };
    return true;
}();

}  // namespace
}  // namespace game
