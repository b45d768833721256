// Plugs the tutorial into start-up and into the parts that start it or wait for it.
#include "game/core/DataManager.h"
#include "game/core/StartupHooks.h"
#include "game/economy/EconomyHooks.h"
#include "game/screens/guide/Guide.h"
#include "game/screens/guide/GuideMgr.h"
#include "game/sim/SimHooks.h"
#include "game/sim/staff/StaffHooks.h"

namespace game {

namespace {

// The two missing cases answer differently: without the guide model this says not passed, while an
// id the model does not know counts as passed in Guide::IsPass.
bool Passed(const std::string& id) {
    if (!DataManager::HasModle("Guide")) return false;
    return DataManager::GetModle<Guide>()->IsPass(id);
}

void Install() {
    // A new start (or a restart in the same process) begins with no tutorial on screen.
    GuideMgr::Reset();
    // The hooks look up GuideMgr::Inst() when they run instead of capturing it, since Reset()
    // destroys the instance and the next call makes a new one.
    StartupHooks& s = StartupHooks::Get();
    StartupHooks::Fill<void()>(s.startGuide, [] { GuideMgr::Inst().OnGuide(GuideMgr::kLevel, 0); });

    EconomyHooks& e = EconomyHooks::Get();
    StartupHooks::Fill<bool(const std::string&)>(e.isGuidePass, Passed);
    StartupHooks::Fill<void(const std::string&, int)>(
        e.startGuide, [](const std::string& id, int index) { GuideMgr::Inst().OnGuide(id, index); });
    StartupHooks::Fill<bool()>(e.isGuiding, [] { return GuideMgr::Inst().isGuiding; });

    SimHooks& sim = SimHooks::Get();
    StartupHooks::Fill<bool(const std::string&)>(sim.isGuidePass, Passed);
    // Gives the step started last in that tutorial, even after it has ended, and -1 when none has
    // started since the last reset.
    StartupHooks::Fill<int(const std::string&)>(
        sim.guideStep, [](const std::string& id) { return GuideMgr::Inst().CurIndexOf(id); });
    StartupHooks::Fill<void(const std::string&, int)>(
        sim.advanceGuide, [](const std::string& id, int step) { GuideMgr::Inst().OnGuide(id, step); });

    StaffHooks& staff = StaffHooks::Get();
    StartupHooks::Fill<bool()>(staff.isGuideRunning, [] { return GuideMgr::Inst().isGuiding; });
    StartupHooks::Fill<bool(const std::string&)>(staff.isGuidePassed, Passed);
    StartupHooks::Fill<void(const std::string&)>(staff.startGuide,
                                                 [](const std::string& id) { GuideMgr::Inst().OnGuide(id, 0); });
}

// The initializer's call registers Install during static initialization; the hooks are filled when
// Install itself is run.
const bool installed = StartupHooks::AddInstaller(&Install);

}  // namespace

}  // namespace game
