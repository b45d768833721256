// Sets the seams that start-up, the economy and the restaurant floor leave for the staff, the rubbish and
// the visitors. Each hook looks the manager up when it is called, so a restarted scene is found again.
#include "game/core/StartupHooks.h"
#include "game/economy/EconomyHooks.h"
#include "game/sim/SimHooks.h"
#include "game/sim/rubbish/RubbishMgr.h"
#include "game/sim/staff/StaffHooks.h"
#include "game/sim/staff/StaffMgr.h"
#include "game/sim/visitors/BackyardVisitors.h"

namespace game {
namespace {

// The start-up seams are filled at every boot (a test that clears them gets them back), only when empty.
void InstallStartup() {
    StartupHooks& start = StartupHooks::Get();
    StartupHooks::Fill<void()>(start.initStaff, [] {
        if (StaffMgr* mgr = StaffMgr::Inst()) mgr->OnInit();
        if (BackyardVisitors* yard = BackyardVisitors::Inst()) yard->OnInit();
    });
    StartupHooks::Fill<void()>(start.rubbishGuideState, [] {
        if (RubbishMgr* mgr = RubbishMgr::Inst()) mgr->isGuidePass = GuidePassed(RubbishMgr::kGuideId);
    });
}

const bool startupInstalled = StartupHooks::AddInstaller(&InstallStartup);

const bool installed = [] {

    EconomyHooks& economy = EconomyHooks::Get();
    economy.onStaffUnlock = [](const std::string& id) {
        if (StaffMgr* mgr = StaffMgr::Inst()) mgr->OnStaffUnlock(id);
    };
    economy.onStaffChangeCloth = [](const std::string& id, const std::string& clothId) {
        if (StaffMgr* mgr = StaffMgr::Inst()) mgr->OnStaffChangeCloth(id, clothId);
    };

    SimHooks& floor = SimHooks::Get();
    floor.rubbishCount = [] {
        RubbishMgr* mgr = RubbishMgr::Inst();
        return mgr ? mgr->RubbishCount() : 0;
    };
    floor.spawnRubbish = [] {
        if (RubbishMgr* mgr = RubbishMgr::Inst()) mgr->SpawnRubbish();
    };
    floor.onWash = [] {
        if (StaffMgr* mgr = StaffMgr::Inst()) mgr->OnWash();
    };
    floor.roomHasSlacker = [](Room room) {
        StaffMgr* mgr = StaffMgr::Inst();
        if (!mgr) return false;
        for (auto& m : mgr->staffs)
            if (m && m->homeRoom == room && m->state == BaseStaff::State::Moyu) return true;
        return false;
    };
    floor.roomOutBorder = [](Room room, int border) {
        StaffMgr* mgr = StaffMgr::Inst();
        if (!mgr) return false;
        for (auto& m : mgr->staffs)
            if (m && m->homeRoom == room && m->ScreenBorder() == border) return true;
        return false;
    };
    floor.backyardNeedsPlayer = [] {
        BackyardVisitors* yard = BackyardVisitors::Inst();
        return yard && yard->NeedsPlayer();
    };
    economy.unlockBackyard = [] {
        if (BackyardVisitors* yard = BackyardVisitors::Inst()) yard->OnUnlock();
    };
    return true;
}();

}  // namespace
}  // namespace game
