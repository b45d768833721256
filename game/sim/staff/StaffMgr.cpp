// Building the staff into the rooms, the per-frame dispatch and the alternating visit clock.
#include "game/sim/staff/StaffMgr.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "game/core/ScriptMain.h"
#include "game/data/Enums.h"
#include "game/economy/staff/Staff.h"
#include "game/sim/rooms/BaseRoom.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/sim/paths/PathPoint.h"
#include "game/sim/staff/Cashier.h"
#include "game/sim/staff/Chef.h"
#include "game/sim/staff/Cleaner.h"
#include "game/sim/staff/SimModels.h"
#include "game/sim/staff/StaffHooks.h"
#include "game/sim/staff/Waiter.h"
#include "game/sim/visitors/Caishen.h"
#include "game/sim/visitors/BackyardVisitors.h"
#include "game/sim/visitors/Checker.h"

namespace game {

// The staff layout becomes live members here, which are then driven frame by frame. Build moves
// the room layers into the rooms' strips, attaches a behaviour to each child with a staff record
// and sorts the members into lists; OnInit then hands out the records and fills staffDic, which
// the unlock and outfit calls search by id. Update dispatches idle members from the lists and runs
// one clock shared by both visitors, with isChecker telling whose turn it is.
LK_REGISTER_COMPONENT(StaffMgr);

namespace {
// The rooms by the names the layout template gives its layers.
struct LayerRoom {
    const char* name;
    Room room;
};
constexpr LayerRoom kLayers[] = {
    {"OutDoor", Room::OutDoor}, {"HouseIn", Room::HouseIn}, {"kitchen", Room::kitchen}, {"Backyard", Room::Backyard}};

template <class T>
T* FirstIn(const std::vector<engine::Ref<T>>& list, BaseStaff::State s) {
    // List order, which is the layout order, decides who is picked; locked members and dead
    // references are passed over.
    for (const auto& m : list)
        if (m && m->IsUnlock() && m->state == s) return m.get();
    return nullptr;
}
}  // namespace

std::string StaffMgr::KindOf(const std::string& typeWord) {
    static const std::map<std::string, std::string> kinds = {
        {"服务员", "Waiter"}, {"Waiter", "Waiter"},   {"收银员", "Cashier"}, {"Cashier", "Cashier"},
        {"清洁工", "Cleaner"}, {"Cleaner", "Cleaner"}, {"厨师", "Chef"},      {"Chef", "Chef"},
        {"洗碗工", "Washer"},  {"Washer", "Washer"},   {"迎宾", "YingBing"},  {"Greeter", "YingBing"},
    };
    auto it = kinds.find(typeWord);
    return it == kinds.end() ? "BaseStaff" : it->second;
}

void StaffMgr::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    // "anchors": {"Staff/fwy_xm": ["Anchors/WaiterHome0", dx, dy], ...} (inside a room layer): what stands where in the
    // room's own layout.
    if (auto it = fields.find("anchors"); it != fields.end() && it->is_object())
        for (auto& [what, where] : it->items()) {
            Anchor a;
            if (where.is_string()) a.path = where.get<std::string>();
            else if (where.is_array() && !where.empty() && where[0].is_string()) {
                a.path = where[0].get<std::string>();
                // The offset needs both numbers: an array with the path and a single number keeps
                // the offset at 0, 0.
                if (where.size() > 2) a.offset = {where[1].get<float>(), where[2].get<float>()};
            }
            anchors.emplace_back(what, a);
        }
    if (auto it = fields.find("caishenPath"); it != fields.end() && it->is_array())
        caishenPath = it->get<std::vector<std::string>>();
    if (auto it = fields.find("caishen"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { caishen = g ? g->GetComponent<Caishen>() : nullptr; });
    if (auto it = fields.find("checker"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { checker = g ? g->GetComponent<Checker>() : nullptr; });
}

void StaffMgr::Awake() { s_inst.Reset(this); }

void StaffMgr::Start() { Build(); }

void StaffMgr::OnDestroy() {
    // Only the registered instance clears the pointer, so a manager destroyed after another has
    // taken over does not unregister its successor.
    if (s_inst.get() == this) s_inst.Reset();
}

BaseStaff* StaffMgr::MakeMember(engine::GameObject& go, const std::string& kind) {
    auto comp = engine::ComponentRegistry::Create(kind);
    auto* member = dynamic_cast<BaseStaff*>(comp.get());
    if (!member) return nullptr;
    // The object's name in the layout doubles as the staff id; Build has already used the same
    // name to find the record.
    member->staffId = go.name();
    if (engine::GameObject* p = go.FindChild("Popo")) member->popo = p->GetComponent<engine::Image>();
    if (engine::GameObject* h = go.FindChild("Hit")) member->raycaster = h->GetComponent<engine::Graphic>();
    if (engine::GameObject* w = go.FindChild("WorkOn")) {
        if (auto* chef = dynamic_cast<Chef*>(member)) chef->workOnObj = w;
        if (auto* wash = dynamic_cast<Washer*>(member)) wash->workOnObj = w;
        w->SetActive(false);
    }
    if (member->popo) member->popo->gameObject()->SetActive(false);
    // Ownership passes to the game object here, while the raw member pointer stays usable for the
    // caller. Returning earlier, on a failed cast, leaves the object without a behaviour.
    go.AttachComponent(std::move(comp));
    return member;
}

void StaffMgr::Build() {
    // Both Start and OnInit call Build, so whichever comes first does the work. A second pass
    // would attach a second behaviour to each member and list it twice.
    if (built_) return;
    built_ = true;
    Staff* model = sim::StaffModel();
    RoomMgr* rooms = RoomMgr::Inst();
    for (const LayerRoom& l : kLayers) {
        engine::GameObject* layer = gameObject()->FindChild(l.name);
        if (!layer) continue;
        BaseRoom* room = rooms ? rooms->GetRoom(l.room) : nullptr;
        // Without a room or its content the strip is null: the layer then stays under the manager
        // and no anchor is applied, but its members are still built.
        engine::GameObject* strip = room ? room->content.get() : nullptr;
        // The layer goes into the room's strip so that it scrolls with it; places named by the room's own
        // layout ("Anchors/...") are looked up there.
        if (strip) layer->SetParent(strip);
        // This follows SetParent so that positions are set under the layer's final parent.
        PlaceAtAnchors(*layer, strip);
        if (auto* yard = layer->GetComponentInChildren<BackyardVisitors>(true)) yard->Bind(strip);
        engine::GameObject* members = layer->FindChild("Staff");
        if (!members) continue;
        for (const auto& child : members->children()) {
            StaffHindle* hindle = model ? model->Get(child->name()) : nullptr;
            if (!hindle) {
                engine::Log::Warningf("the staff layout names '{}', which the staff table does not have", child->name());
                child->SetActive(false);
                continue;
            }
            BaseStaff* m = MakeMember(*child, KindOf(hindle->data.type));
            if (!m) continue;
            m->room = room;
            m->homeRoom = l.room;
            // Members start hidden; OnStaffUnlock shows one when its record is unlocked.
            child->SetActive(false);
            staffs.emplace_back(m);
            // Chefs, greeters and plain BaseStaff members match none of these casts and stay in
            // staffs alone, since Update hands them no work. Only the first washer is kept as the
            // one OnWash reaches.
            if (auto* w = dynamic_cast<Waiter*>(m)) waiters.emplace_back(w);
            else if (auto* c = dynamic_cast<Cashier*>(m)) cashiers.emplace_back(c);
            else if (auto* c = dynamic_cast<Cleaner*>(m)) cleaners.emplace_back(c);
            else if (auto* w = dynamic_cast<Washer*>(m); w && !washer) washer = w;
        }
    }
    if (caishen && rooms)
        if (BaseRoom* hall = rooms->GetRoom(Room::HouseIn); hall && hall->content) {
            // The route is rebuilt in the order of caishenPath. Names that are not found in the
            // hall, or that carry no PathPoint, are left out, so the path can be shorter than the
            // list.
            caishen->path.clear();
            for (const std::string& p : caishenPath)
                if (engine::GameObject* g = hall->content->FindChild(p))
                    if (auto* node = g->GetComponent<PathPoint>()) caishen->path.emplace_back(node);
        }
}

void StaffMgr::PlaceAtAnchors(engine::GameObject& layer, engine::GameObject* strip) {
    // The whole anchor list is tried against each layer. An entry whose object is not in this
    // layer is passed over silently, as it may belong to another; a warning comes only when the
    // object is here but its place is not.
    for (auto& [path, anchor] : anchors) {
        engine::GameObject* what = layer.FindChild(path);
        engine::GameObject* where = strip ? strip->FindChild(anchor.path) : nullptr;
        if (!what) continue;
        if (!where) {
            if (strip) engine::Log::Warningf("staff layout: no place '{}' for '{}'", anchor.path, path);
            continue;
        }
        what->rect().SetWorldPosition(where->rect().WorldPosition());
        // The offset comes after the world position, which would otherwise overwrite it, and
        // counts in the object's own anchored coordinates.
        what->rect().anchoredPosition.x += anchor.offset.x;
        what->rect().anchoredPosition.y += anchor.offset.y;
    }
}

void StaffMgr::OnInit() {
    Build();
    Staff* model = sim::StaffModel();
    // The map is filled afresh so that a repeated OnInit keeps no entries for members that are
    // gone.
    staffDic.clear();
    for (auto& m : staffs) {
        if (!m) continue;
        staffDic[m->staffId] = m;
        m->OnInit(model ? model->Get(m->staffId) : nullptr);
        // FindHome looks for the nearest node once, so the old point is dropped first to make it
        // search again from where the member stands now.
        m->cloestPoint.Reset();
        m->FindHome();
    }
    if (model) {
        for (const StaffHindle& h : model->data)
            if (!staffDic.count(h.data.id))
                engine::Log::Warningf("staff member '{}' has no place in the restaurant", h.data.id);
        caishenData = model->Get(kCaishenId);
    }
    // This decides who comes first: the inspector if the god of wealth's record is unlocked,
    // otherwise the god of wealth. Without a record the flag is false.
    isChecker = caishenData && caishenData->IsUnlock();
    caishenTimer = 0;
}

BaseStaff* StaffMgr::Find(const std::string& id) const {
    auto it = staffDic.find(id);
    return it == staffDic.end() ? nullptr : it->second.get();
}

void StaffMgr::OnStaffUnlock(const std::string& id) {
    BaseStaff* m = Find(id);
    if (!m) return;
    m->gameObject()->SetActive(true);
    m->FindHome();
}

void StaffMgr::OnStaffChangeCloth(const std::string& id, const std::string& clothId) {
    if (BaseStaff* m = Find(id)) m->LoadCloth(clothId);
}

void StaffMgr::OnWash() {
    if (washer) washer->OnWash();
}

Waiter* StaffMgr::GetWaiter(BaseStaff::State s) const { return FirstIn(waiters, s); }
Cashier* StaffMgr::GetCashier(BaseStaff::State s) const { return FirstIn(cashiers, s); }
Cleaner* StaffMgr::GetCleaner(BaseStaff::State s) const { return FirstIn(cleaners, s); }

bool StaffMgr::CaishenPresent() const { return caishen && caishen->IsShow(); }
bool StaffMgr::CheckerPresent() const { return checker && checker->IsShow(); }

void StaffMgr::Update() {
    // Waiters serve the first tutorial guest before the restaurant opens; the bill is left for the player.
    if (Waiter* w = GetWaiter(BaseStaff::State::Idle)) w->OnWork();
    if (!ScriptMain::isUpdate) return;
    if (Cashier* c = GetCashier(BaseStaff::State::Idle)) c->OnWork();
    if (Cleaner* c = GetCleaner(BaseStaff::State::Idle)) c->OnWork();
    // A running tutorial only freezes the visit clock at its present value; the staff above have
    // already been given their work.
    if (GuideRunning()) return;
    const float dt = engine::Time::deltaTime();
    if (isChecker) {
        // Time with either visitor present does not count. If the god of wealth stays 30 seconds
        // after setting out, the inspector comes about 270 seconds after that start: 30 uncounted
        // plus the 240 of checkTime.
        if (CheckerPresent() || CaishenPresent()) return;
        caishenTimer += dt;
        if (caishenTimer >= checkTime) {
            if (checker) checker->OnCheck();
            caishenTimer = 0;
            // Clearing the flag sends later frames past this branch to the god of wealth's part
            // below, with the shared timer starting from 0.
            isChecker = false;
        }
        return;
    }
    if ((caishenData && caishenData->IsUnlock()) || CheckerPresent() || CaishenPresent()) return;
    caishenTimer += dt;
    if (caishenTimer >= caishenTime) {
        if (caishen) caishen->OnCruise();
        // The clock restarts and the turn passes to the inspector even when no Caishen is linked,
        // so a layout without him still gets inspections.
        caishenTimer = 0;
        isChecker = true;
    }
}

}  // namespace game
