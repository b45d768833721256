// The guest group's routines, step by step.
#include "game/sim/guests/GuestGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineWaits.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/sim/SimHooks.h"
#include "game/sim/guests/DGuest.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/paths/PathHouseMgr.h"
#include "game/sim/paths/PathOutMgr.h"
#include "game/sim/tables/BaseTable.h"
#include "game/sim/tables/Table.h"
#include "game/ui/PoolManager.h"

namespace game {

// Takes a group of guests from creation to removal as a chain of routines and arrival callbacks.
// WalkToCenter sends the members out half a second apart; the member with index 0 chooses for the
// whole group, and the others follow the targetTable and tableWait it stored. From there they
// enter the hall and sit, queue on a bench until WaitToTable or GiveUp, or leave. The member with
// index peopleNum - 1 closes a stage for everyone: it seats the group, starts the waiting or
// removes the group. Callbacks hold Refs, since guests may be destroyed mid-walk.
LK_REGISTER_COMPONENT(GuestGroup);

namespace {
engine::GameObject* HallLayer() {
    OrderMgr* m = OrderMgr::Inst();
    return m && m->guestParent ? m->guestParent->parent() : nullptr;
}
engine::GameObject* StreetLayer() {
    OrderMgr* m = OrderMgr::Inst();
    return m ? m->outGuestParent.get() : nullptr;
}
// May return fewer records than asked, or none without a filled model, so callers lower peopleNum
// to the size they get.
std::vector<GuestData> DrawMembers(int n) {
    DGuest* model = DataManager::HasModle("DGuest") ? DataManager::GetModle<DGuest>() : nullptr;
    if (model && !model->data.empty()) return model->GetRandomGuset(n);
    return {};
}
}  // namespace

// The count serves as a depth offset for newcomers. Guests already being destroyed are left out,
// and a null layer counts as 0.
int GuestGroup::GuestsIn(const engine::GameObject* layer) {
    if (!layer) return 0;
    int n = 0;
    for (auto& ch : layer->children())
        if (ch->GetComponent<Guest>() && !ch->IsDestroying()) ++n;
    return n;
}

// A null layer or spot leaves the parent or position as it is. The depth is written last, so it
// holds whatever SetWorldPosition did to z.
void GuestGroup::PlaceAt(Guest* g, engine::GameObject* layer, const engine::RectTransform* spot, float depth) {
    if (!g) return;
    if (layer) g->gameObject()->SetParent(layer, false);
    g->gameObject()->SetActive(true);
    if (spot) g->rect().SetWorldPosition(spot->WorldPosition());
    g->rect().anchoredPosition.z = depth;
}

void GuestGroup::SetSpeed(float speed) {
    // Remembered as well as applied, because members are created one by one and CreateMember gives
    // this speed to those still to come.
    speed_ = speed;
    for (auto& g : guests)
        if (g && g->GetMover()) g->GetMover()->speed = speed;
}

int GuestGroup::GetDishNum() const {
    int n = 0;
    for (auto& g : guests) {
        if (!g || g->data.orderNum.size() < 2) continue;
        // Range excludes its upper end, hence the + 1: an orderNum of {1, 3} draws 1, 2 or 3. Each
        // call draws anew, so two calls can differ.
        n += engine::Random::Global().Range(g->data.orderNum[0], g->data.orderNum[1] + 1);
    }
    return n;
}

void GuestGroup::OnInit(bool isGuideGroup) {
    isGuide = isGuideGroup;
    // The upper ends are exclusive: one to four people, and exit 0, 1 or 2.
    peopleNum = engine::Random::Global().Range(1, 5);
    outIndex = engine::Random::Global().Range(0, 3);
    if (!isGuide) {
        StartRoutine(WalkToCenter());
        return;
    }
    peopleNum = 1;
    OrderMgr* m = OrderMgr::Inst();
    if (Table* t = m ? m->GetTable(Table::State::Empty) : nullptr) {
        targetTable = t;
        // Reserving the table before the guest sets off keeps GetTable(Empty) from handing it to
        // another group.
        t->SetState(Table::State::WaitGuest);
        state = Guest::State::Walk;
        StartRoutine(GuideEnter());
    } else {
        // No member exists yet in this branch. The empty guests list is what GiveUp and
        // WaitToTable later use to recognise this case.
        state = Guest::State::Wait;
        waitTime = (1 + OrderMgr::GetFuncData(DecorationFunc::UpWaitTime)) * peopleNum * 3;
    }
}

Guest* GuestGroup::CreateMember(const GuestData& record, int i, int c, bool onStreet) {
    engine::GameObject* layer = gameObject()->parent();
    engine::GameObject* go = PoolManager::CreateSceneObject(record.res, layer, true);
    if (!go) return nullptr;
    Guest* g = go->GetComponent<Guest>();
    if (!g) g = go->AddComponent<Guest>();
    // Later members get a lower depth: with 3 guests already in the layer, member 0 gets -3 and
    // member 1 gets -4.
    go->rect().anchoredPosition = {rect().anchoredPosition.x, rect().anchoredPosition.y, static_cast<float>(-c - i)};
    go->rect().pivot = pivots[i % 4];
    g->data = record;
    g->index = i;
    if (Mover* mv = g->GetMover()) {
        mv->isOut = onStreet;
        // Zero means no speed was set, so the mover keeps its own.
        if (speed_ > 0) mv->speed = speed_;
    }
    guests.emplace_back(g);
    return g;
}

engine::Routine GuestGroup::WalkToCenter() {
    int c = GuestsIn(gameObject()->parent());
    std::vector<GuestData> records = DrawMembers(peopleNum);
    // Arrival callbacks compare an index with peopleNum - 1, so it must match the number drawn or
    // no member would count as the last.
    if (static_cast<int>(records.size()) < peopleNum) peopleNum = static_cast<int>(records.size());
    state = Guest::State::OutWalk;
    for (int i = 0; i < peopleNum; ++i) {
        Guest* g = CreateMember(records[i], i, c, true);
        if (!g) continue;
        g->SetState(Guest::State::OutWalk);
        engine::Ref<Guest> ref(g);
        co_await engine::NextFrame();
        // The guest may have been destroyed during the frame's wait, so the Ref is tested before
        // it is used again.
        if (!ref) continue;
        ref->SetOverrideSorting(true);
        PathOutMgr* out = PathOutMgr::Inst();
        engine::Ref<GuestGroup> self(this);
        ref->GetMover()->MoveToPoint(out ? out->centerPoint.get() : nullptr, [self, ref] {
            if (self && ref) self->ArriveAtCenter(ref.get());
        });
        co_await engine::Seconds(0.5);
    }
    // With nobody to walk, no arrival callback would ever remove the group, so it is removed here.
    if (peopleNum == 0)
        if (OrderMgr* m = OrderMgr::Inst()) m->UnSpawnGuest(this);
}

void GuestGroup::Decide() {
    OrderMgr* m = OrderMgr::Inst();
    targetTable = m ? m->GetTable(Table::State::Empty) : nullptr;
    tableWait = m ? m->GetWaitTable(TableWait::State::Empty) : nullptr;
    // Patience in seconds grows with the group: four people with a 0.05 bonus wait 1.05 * 4 * 2 =
    // 8.4.
    waitTime = (1 + OrderMgr::GetFuncData(DecorationFunc::UpWaitTime)) * peopleNum * 2;
}

void GuestGroup::ArriveAtCenter(Guest* g) {
    // Relies on member 0 arriving first, since the members behind it read the result of its
    // decision.
    if (g->index == 0) Decide();
    engine::Ref<GuestGroup> self(this);
    engine::Ref<Guest> ref(g);
    PathOutMgr* out = PathOutMgr::Inst();
    // A table goes before a bench. A bench found along with a table is not marked as taken,
    // because its state changes only in the last branch.
    if (Table* t = targetTable.get()) {
        t->SetState(Table::State::WaitGuest);
        g->GetMover()->MoveToPoint(out ? out->doorPoint.get() : nullptr, [self, ref] {
            if (self && ref) self->EnterHall(ref.get(), ref->index);
        });
    } else if (!tableWait) {
        Leave(g);
    } else {
        tableWait->state = TableWait::State::Sit;
        if (OrderMgr* m = OrderMgr::Inst()) m->UpdateFullTip();
        g->GetMover()->MoveToPoint(tableWait->closePoint.get(), [self, ref] {
            if (!self || !ref) return;
            ref->rect().pivot = {0.5f, 0.5f};
            if (self->tableWait) self->tableWait->Sit(ref.get(), ref->index);
            // Patience starts to run once the last member has reached the bench, as Update ignores
            // other states.
            if (ref->index == self->peopleNum - 1) self->state = Guest::State::Wait;
        });
    }
}

// Shared by groups turned away, out of patience or finished with their meal. Members are just
// hidden at the exit; the last one has the group removed, and OnDestroy then destroys them all.
void GuestGroup::Leave(Guest* g) {
    PathOutMgr* out = PathOutMgr::Inst();
    PathPoint* exit = out && outIndex < static_cast<int>(out->spwanPoint.size()) ? out->spwanPoint[outIndex].get() : nullptr;
    engine::Ref<GuestGroup> self(this);
    engine::Ref<Guest> ref(g);
    g->GetMover()->isOut = true;
    g->GetMover()->MoveToPoint(exit, [self, ref] {
        if (!ref) return;
        ref->gameObject()->SetActive(false);
        if (self && ref->index == self->peopleNum - 1)
            if (OrderMgr* m = OrderMgr::Inst()) m->UnSpawnGuest(self.get());
    });
}

void GuestGroup::Update() {
    if (!ScriptMain::isUpdate || state != Guest::State::Wait) return;
    waitTime -= engine::Time::deltaTime();
    if (waitTime <= 0) GiveUp();
}

void GuestGroup::GiveUp() {
    engine::Ref<TableWait> bench = tableWait;
    // The bench must be free before UpdateFullTip, which looks for an empty one to decide whether
    // the sign shows.
    if (TableWait* b = bench.get()) b->state = TableWait::State::Empty;
    OrderMgr* m = OrderMgr::Inst();
    if (m) m->UpdateFullTip();
    // Leaving Wait here stops Update from calling GiveUp again on the next frame.
    state = Guest::State::OutWalk;
    if (guests.empty()) {
        // The tutorial's group that found the hall full has nobody walking yet: it simply goes.
        if (m) m->UnSpawnGuest(this);
        return;
    }
    StartRoutine(GiveUpRoutine(guests, bench, GuestsIn(gameObject()->parent())));
}

// The members and the bench come in by value, so the coroutine keeps its own copies across its
// pauses.
engine::Routine GuestGroup::GiveUpRoutine(std::vector<engine::Ref<Guest>> members, engine::Ref<TableWait> bench, int c) {
    for (size_t i = 0; i < members.size(); ++i) {
        Guest* g = members[i].get();
        if (!g) continue;
        // Puts the hidden or seated member back at the bench's approach point before it walks.
        // With c = 5, the members get depths 5, 6, 7 and so on.
        PlaceAt(g, gameObject()->parent(), bench && bench->closePoint ? &bench->closePoint->rect() : nullptr,
                static_cast<float>(c + static_cast<int>(i)));
        g->SetState(Guest::State::OutWalk);
        g->rect().pivot = pivots[i % 4];
        Leave(g);
        co_await engine::Seconds(0.5);
    }
}

// Called by OrderMgr::OnEmpty for a waiting group. The table is reserved first, then the bench is
// released and the sign refreshed, and the state leaves Wait so that patience stops.
void GuestGroup::WaitToTable(Table* table) {
    targetTable = table;
    if (table) table->SetState(Table::State::WaitGuest);
    engine::Ref<TableWait> bench = tableWait;
    if (TableWait* b = bench.get()) b->state = TableWait::State::Empty;
    if (OrderMgr* m = OrderMgr::Inst()) m->UpdateFullTip();
    state = Guest::State::Walk;
    if (guests.empty()) {
        // The tutorial's group waited inside: it now walks to the table like the tutorial guest does.
        StartRoutine(GuideEnter());
        return;
    }
    StartRoutine(FromBenchRoutine(bench));
}

engine::Routine GuestGroup::FromBenchRoutine(engine::Ref<TableWait> bench) {
    state = Guest::State::OutWalk;
    int c = GuestsIn(gameObject()->parent());
    // The loop pauses between members, so it runs over a copy that changes to guests can't
    // disturb.
    std::vector<engine::Ref<Guest>> members = guests;
    engine::Ref<GuestGroup> self(this);
    for (size_t i = 0; i < members.size(); ++i) {
        engine::Ref<Guest> ref = members[i];
        if (!ref) continue;
        PlaceAt(ref.get(), gameObject()->parent(), bench && bench->closePoint ? &bench->closePoint->rect() : nullptr,
                static_cast<float>(c + static_cast<int>(i)));
        ref->SetState(Guest::State::OutWalk);
        ref->rect().pivot = pivots[i % 4];
        PathOutMgr* out = PathOutMgr::Inst();
        ref->GetMover()->isOut = true;
        ref->GetMover()->MoveToPoint(out ? out->doorPoint.get() : nullptr, [self, ref] {
            if (self && ref) self->EnterHall(ref.get(), ref->index);
        });
        co_await engine::Seconds(0.5);
    }
}

void GuestGroup::EnterHall(Guest* g, int k) {
    OrderMgr* m = OrderMgr::Inst();
    engine::GameObject* hall = HallLayer();
    // Counted before PlaceAt so that the newcomer doesn't count itself. With 4 guests in the hall,
    // member 1 gets depth -1 - 4 = -5.
    int c = GuestsIn(hall);
    PlaceAt(g, hall, m && m->guestParent ? &m->guestParent->rect() : nullptr, static_cast<float>(-k - c));
    g->rect().pivot = pivots[k % 4];
    g->index = k;
    g->SetState(state);
    g->SetOverrideSorting(true);
    g->GetMover()->isOut = false;
    engine::Ref<Guest> ref(g);
    engine::Ref<GuestGroup> self(this);
    // The layer change settles on the next frame; the guest keeps its own place in the drawing order.
    StartRoutine([](engine::Ref<Guest> r) -> engine::Routine {
        // The guest is a parameter and not a capture: a coroutine keeps parameters in its own
        // frame, while captures would be gone with the temporary lambda once it pauses.
        co_await engine::NextFrame();
        if (r) r->SetOverrideSorting(true);
    }(ref));
    g->GetMover()->MoveToServicePoint(targetTable.get(), [self, ref, k] {
        if (!self || !ref) return;
        self->MemberSits(ref.get());
        // The last member is seated before GroupSits moves the table on to Order.
        if (k == self->peopleNum - 1) self->GroupSits();
    });
}

void GuestGroup::MemberSits(Guest* g) {
    g->rect().pivot = {0.5f, 0.5f};
    // Saved before GuestSit takes over the guest, because GoOutRoutine starts the walk out from
    // this spot.
    g->sitPos = g->rect().anchoredPosition;
    if (Table* t = targetTable.get()) t->GuestSit(this, g);
}

void GuestGroup::GroupSits() {
    state = Guest::State::Sit;
    if (Table* t = targetTable.get()) t->SetState(Table::State::Order);
    auto& h = SimHooks::Get();
    // Moves the tutorial on only from step 1, so groups that sit down later don't set it back to
    // 2.
    if (!h.IsGuidePass("Level") && h.GuideStep("Level") == 1 && h.advanceGuide) h.advanceGuide("Level", 2);
}

void GuestGroup::GoOut() {
    state = Guest::State::GoOut;
    StartRoutine(GoOutRoutine());
}

engine::Routine GuestGroup::GoOutRoutine() {
    int c = GuestsIn(gameObject()->parent());
    std::vector<engine::Ref<Guest>> members = guests;
    engine::Ref<GuestGroup> self(this);
    for (size_t i = 0; i < members.size(); ++i) {
        engine::Ref<Guest> ref = members[i];
        if (!ref) continue;
        // The parent is changed before the position is set, since sitPos was taken as an anchored
        // position in the hall layer.
        if (engine::GameObject* hall = HallLayer()) ref->gameObject()->SetParent(hall, false);
        ref->rect().anchoredPosition = {ref->sitPos.x, ref->sitPos.y, static_cast<float>(c + static_cast<int>(i))};
        ref->SetState(Guest::State::GoOut);
        ref->rect().pivot = pivots[i % 4];
        ref->GetMover()->isOut = false;
        PathHouseMgr* house = PathHouseMgr::Inst();
        ref->GetMover()->MoveToPoint(house ? house->goOutPoint.get() : nullptr, [self, ref] {
            if (!self || !ref) return;
            PathOutMgr* out = PathOutMgr::Inst();
            PlaceAt(ref.get(), StreetLayer(), out && out->doorPoint ? &out->doorPoint->rect() : nullptr,
                    ref->rect().anchoredPosition.z);
            // The mover is switched from hall to street once the guest has been placed at the
            // door, and Leave then walks it to the group's exit.
            ref->GetMover()->isOut = true;
            self->Leave(ref.get());
        });
        co_await engine::Seconds(0.5);
    }
}

// Members start inside the hall and go straight to the table, skipping the street, the decision
// and EnterHall.
engine::Routine GuestGroup::GuideEnter() {
    int c = GuestsIn(gameObject()->parent());
    std::vector<GuestData> records = DrawMembers(peopleNum);
    if (static_cast<int>(records.size()) < peopleNum) peopleNum = static_cast<int>(records.size());
    engine::Ref<GuestGroup> self(this);
    for (int i = 0; i < peopleNum; ++i) {
        Guest* g = CreateMember(records[i], i, c, false);
        if (!g) continue;
        g->SetState(Guest::State::Walk);
        engine::Ref<Guest> ref(g);
        g->GetMover()->MoveToServicePoint(targetTable.get(), [self, ref, i] {
            if (!self || !ref) return;
            self->MemberSits(ref.get());
            if (i == self->peopleNum - 1) self->GroupSits();
        });
        co_await engine::Seconds(0.5);
    }
}

void GuestGroup::OnDestroy() {
    // Members live in the layers beside the group (or on seats): they go with it.
    for (auto& g : guests)
        if (g) engine::Scene::Destroy(g->gameObject());
    guests.clear();
}

}  // namespace game
