// Opening the mini-games from the street and the kitchen; the street's games wait for restaurant level 2.
#include "game/minigames/MiniGameEntry.h"

#include "game/data/LanguageManager.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/minigames/MiniGameHooks.h"
#include "game/ui/feedback/Tips.h"
#include "game/ui/UIManager.h"

namespace game {

int MiniGameHooks::RestaurantLevel() const {
    if (restaurantLevel) return restaurantLevel();
    return SPrefStore::GetInt(PrefKeys::Restaurant, 0);
}

namespace MiniGameEntry {
namespace {
// A second tap while the game is up brings back the same window rather than a second game.
UIWindowBase* OpenOnce(const char* window) {
    if (UIWindowBase* shown = UIManager::GetUI(window)) return shown;
    return UIManager::OpenUIWindow(window);
}

UIWindowBase* OpenLocked(const char* window) {
    if (!IsUnlocked()) {
        if (Tips* tips = Tips::Inst()) tips->ShowTips(LanguageManager::GetLanguage("dpdjts"));
        return nullptr;
    }
    return OpenOnce(window);
}
}  // namespace

bool IsUnlocked() { return MiniGameHooks::Get().RestaurantLevel() >= kUnlockLevel; }

UIWindowBase* OpenBallon() { return OpenLocked("PanelBallon"); }
UIWindowBase* OpenMaze() { return OpenLocked("PanelMaze"); }
UIWindowBase* OpenPluck() { return OpenOnce("PanelPluck"); }

}  // namespace MiniGameEntry
}  // namespace game
