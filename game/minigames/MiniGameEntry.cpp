// Opening the mini-games from the street and the kitchen; the street's games wait for restaurant level 2.
#include "game/minigames/MiniGameEntry.h"

#include "game/data/LanguageManager.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/minigames/MiniGameHooks.h"
#include "game/sim/Tips.h"
#include "game/ui/UIManager.h"

namespace game {

int MiniGameHooks::RestaurantLevel() const {
    if (restaurantLevel) return restaurantLevel();
    return SPrefStore::GetInt(PrefKeys::Restaurant, 0);
}

namespace MiniGameEntry {
namespace {
UIWindowBase* OpenLocked(const char* window) {
    if (!IsUnlocked()) {
        if (Tips* tips = Tips::Inst()) tips->ShowTips(LanguageManager::GetLanguage("dpdjts"));
        return nullptr;
    }
    return UIManager::OpenUIWindow(window);
}
}  // namespace

bool IsUnlocked() { return MiniGameHooks::Get().RestaurantLevel() >= kUnlockLevel; }

UIWindowBase* OpenBallon() { return OpenLocked("PanelBallon"); }
UIWindowBase* OpenMaze() { return OpenLocked("PanelMaze"); }
UIWindowBase* OpenPluck() { return UIManager::OpenUIWindow("PanelPluck"); }

}  // namespace MiniGameEntry
}  // namespace game
