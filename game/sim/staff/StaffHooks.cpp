// The one set of staff hooks, and the tutorial checks with their stand-ins until the tutorial exists.
#include "game/sim/staff/StaffHooks.h"

#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"

namespace game {

StaffHooks& StaffHooks::Get() {
    static StaffHooks hooks;
    return hooks;
}

bool GuideRunning() {
    auto& running = StaffHooks::Get().isGuideRunning;
    return running && running();
}

bool GuidePassed(const std::string& id) {
    if (auto& passed = StaffHooks::Get().isGuidePassed) return passed(id);
    return SPrefStore::GetBool(PrefKeys::Guide_Pass(id), false);
}

}  // namespace game
