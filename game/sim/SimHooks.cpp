// Defaults of the floor's hooks.
#include "game/sim/SimHooks.h"

#include "game/data/SPrefStore.h"

namespace game {

bool SimHooks::IsGuidePass(const std::string& id) const {
    if (isGuidePass) return isGuidePass(id);
    return SPrefStore::GetInt("Guide_Pass" + id, 0) == 1;
}

}  // namespace game
