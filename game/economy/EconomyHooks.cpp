// The economy's defaults for the hooks that answer a question.
#include "game/economy/EconomyHooks.h"

#include "game/core/ScriptMain.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"

namespace game {

bool EconomyHooks::IsGuidePass(const std::string& id) const {
    if (isGuidePass) return isGuidePass(id);
    return SPrefStore::GetBool(PrefKeys::Guide_Pass(id), false);
}

bool EconomyHooks::IsGuideComplete() {
    if (ScriptMain* main = ScriptMain::Inst()) return main->IsGuideComplete();
    // No controller (models on their own in tests and tools): the stored flag says it.
    return SPrefStore::GetInt(PrefKeys::GuideIsComplte, 0) == 1;
}

}  // namespace game
