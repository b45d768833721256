// Guest arrivals, the groups present, free tables and benches, calling queued groups in, the full sign, and
// the one sum of the staff's and decorations' bonuses.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/Enums.h"
#include "game/sim/tables/BaseTable.h"
#include "game/sim/tables/Table.h"

namespace game {

class GuestGroup;

class OrderMgr : public engine::Behaviour {
public:
    static OrderMgr* Inst() { return s_inst.get(); }

    engine::Ref<engine::GameObject> guestParent;
    engine::Ref<engine::GameObject> outGuestParent;
    std::vector<engine::Ref<Table>> tables;
    std::vector<engine::Ref<TableWait>> waitTables;
    std::vector<engine::Ref<GuestGroup>> curGuest;
    float guestTimer = 0;
    float guestInterval = 3;
    engine::Ref<engine::GameObject> fullTip;

    GuestGroup* SpawnGuest(bool isGuide);
    void InitGuest(int num);
    void UnSpawnGuest(GuestGroup* group);
    Table* GetTable(Table::State s) const;
    // The bought table in state `s` that has been in it longest (ties in hall order); none if there is none.
    // Staff take their tables this way: the first in hall order would starve the last tables of a full hall.
    Table* GetLongestWaiting(Table::State s) const;
    TableWait* GetWaitTable(TableWait::State s) const;
    void UpdateFullTip();
    void OnEmpty();
    float GetGoServicePos() const;
    void SetGuestSpeed(float speed);
    // The total bonus of one kind, as a fraction (0.05 = 5 %).
    static float GetFuncData(DecorationFunc func);
    // Groups still present (destroyed ones dropped).
    std::vector<GuestGroup*> Groups() const;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    GuestGroup* CreateGroup(engine::GameObject* layer, const engine::RectTransform* at);
    static inline engine::Ref<OrderMgr> s_inst;
};

}  // namespace game
