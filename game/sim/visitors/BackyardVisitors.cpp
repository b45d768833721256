// The thief's and the seed seller's clocks.
#include "game/sim/visitors/BackyardVisitors.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "game/sim/rooms/BaseRoom.h"
#include "game/sim/rooms/House.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/sim/staff/SimModels.h"
#include "game/sim/staff/StaffHooks.h"
#include "game/sim/visitors/FarmAccess.h"
#include "game/sim/visitors/SaleMan.h"
#include "game/sim/visitors/Thief.h"

namespace game {

// Keeps the two clocks that bring the thief and the seed seller into the backyard. Update counts
// only while isUnlock is set and a farm exists, and each clock stands still while its own visitor
// is there. OnInit and OnUnlock set isUnlock and pass it on to the Backyard room. Read stores the
// visitors' ways as names, which Bind later looks up under a strip, so Read has to come first.
LK_REGISTER_COMPONENT(BackyardVisitors);

namespace {
// The hook is asked on each call and nothing is cached, so a farm that appears later is picked up.
// An unset hook counts as no farm.
FarmAccess* Farm() {
    auto& farm = StaffHooks::Get().farm;
    return farm ? farm() : nullptr;
}
}  // namespace

void BackyardVisitors::UpdateBubbles() {
    if (RoomMgr* rooms = RoomMgr::Inst())
        if (BaseRoom* yard = rooms->GetRoom(Room::Backyard)) yard->OnTipUpdate();
}

// The checks run from the scene down to the single visitor, and the first that fails supplies the
// text. The instance has to be tested before its visitors are read.
std::string BackyardVisitors::WhyNot(bool forThief) {
    BackyardVisitors* v = Inst();
    if (!v) return "there is no backyard in this scene";
    if (!Farm()) return "the backyard farm is not built yet";
    if (forThief) {
        if (!v->thief) return "the backyard has no thief";
        if (v->thief->IsShow()) return "the thief is already here";
    } else {
        if (!v->saleMan) return "the backyard has no seed seller";
        if (v->saleMan->IsShow()) return "the seed seller is already here";
    }
    return {};
}

void BackyardVisitors::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    if (auto it = fields.find("thief"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { thief = g ? g->GetComponent<Thief>() : nullptr; });
    if (auto it = fields.find("saleMan"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { saleMan = g ? g->GetComponent<SaleMan>() : nullptr; });
    if (auto it = fields.find("thiefPath"); it != fields.end() && it->is_array())
        thiefPath = it->get<std::vector<std::string>>();
    thiefSpawn = fields.value("thiefSpawn", thiefSpawn);
    if (auto it = fields.find("salePath"); it != fields.end() && it->is_array())
        salePath = it->get<std::vector<std::string>>();
}

bool BackyardVisitors::NeedsPlayer() const {
    if (saleMan && saleMan->isShowing()) return true;
    if (thief && thief->IsCouldRun()) return true;
    FarmAccess* farm = Farm();
    return farm && farm->HasRipeCrop();
}

void BackyardVisitors::Bind(engine::GameObject* strip) {
    if (!strip) return;
    // An empty name means not configured and gives null without a search; thiefSpawn is empty
    // unless the template sets it.
    auto find = [strip](const std::string& p) -> engine::GameObject* { return p.empty() ? nullptr : strip->FindChild(p); };
    if (thief) {
        // With no names configured the thief keeps the path he already has, and the seller's part
        // below does the same.
        if (!thiefPath.empty()) {
            thief->path.clear();
            for (const std::string& p : thiefPath)
                if (engine::GameObject* g = find(p)) thief->path.emplace_back(g);
        }
        if (engine::GameObject* g = find(thiefSpawn)) thief->spawnPoint = g;
    }
    if (saleMan && !salePath.empty()) {
        saleMan->path.clear();
        // Unlike the thief's path, a name that is not found stays as a null entry here. With the
        // middle one of three names missing, the thief gets two points and the seller three.
        for (const std::string& p : salePath) saleMan->path.emplace_back(find(p));
    }
}

void BackyardVisitors::Awake() { s_inst.Reset(this); }

void BackyardVisitors::OnDestroy() {
    // Only the registered instance clears the pointer. If another one has taken over in Awake,
    // destroying this one must not unregister it.
    if (s_inst.get() == this) s_inst.Reset();
}

namespace {
void TellRoom(bool unlocked) {
    // A missing room or one of another type makes the cast null, and then nothing is written.
    if (RoomMgr* rooms = RoomMgr::Inst())
        if (auto* yard = dynamic_cast<Backyard*>(rooms->GetRoom(Room::Backyard))) yard->isUnlock = unlocked;
}
}  // namespace

void BackyardVisitors::OnInit() {
    showTimer = 0;
    thiefTimer = 0;
    isUnlock = sim::LevelIndex() >= 1;
    TellRoom(isUnlock);
}

void BackyardVisitors::OnUnlock() {
    // A second call must stop here, or the seller would be sent in again.
    if (isUnlock) return;
    isUnlock = true;
    TellRoom(true);
    // Without a farm he does not come now; the clock in Update brings him once there is one.
    if (saleMan && Farm()) saleMan->OnEntering(1);
}

void BackyardVisitors::Update() {
    if (!isUnlock) return;
    FarmAccess* farm = Farm();
    if (!farm) return;
    const float dt = engine::Time::deltaTime();
    // The clock pauses without crops but is not reset. After 200 seconds with crops, a harvest and
    // a new planting, 40 more seconds bring the thief.
    if (thief && !thief->IsShow() && farm->HasCrop()) {
        thiefTimer += dt;
        if (thiefTimer >= thiefTime) {
            thiefTimer = 0;
            thief->OnShow();
        }
    }
    if (saleMan && !saleMan->IsShow()) {
        showTimer += dt;
        if (showTimer >= ShowTime) {
            saleMan->OnEntering(0);
            showTimer = 0;
            // The bubbles are refreshed after OnEntering, so the room looks at the yard with the
            // seller's entry already begun.
            UpdateBubbles();
        }
    }
}

}  // namespace game
