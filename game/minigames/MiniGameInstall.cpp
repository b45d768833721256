// Plugs the mini-games into the street's entrances and into what they read (the restaurant level). The home
// screen plugs in its chef bubble itself (HomeMiniGamesInstall).
#include "game/core/DataManager.h"
#include "game/core/StartupHooks.h"
#include "game/core/TypeName.h"
#include "game/economy/level/Restaurant.h"
#include "game/minigames/MiniGameEntry.h"
#include "game/minigames/MiniGameHooks.h"
#include "game/sim/SimHooks.h"

namespace game {

namespace {
void Install() {
    MiniGameHooks& m = MiniGameHooks::Get();
    StartupHooks::Fill<int()>(m.restaurantLevel, [] {
        Restaurant* r = DataManager::HasModle(TypeNameOf<Restaurant>()) ? DataManager::GetModle<Restaurant>() : nullptr;
        return r ? r->Level() : 0;
    });
    SimHooks& s = SimHooks::Get();
    StartupHooks::Fill<void()>(s.openBallon, [] { MiniGameEntry::OpenBallon(); });
    StartupHooks::Fill<void()>(s.openMaze, [] { MiniGameEntry::OpenMaze(); });
}

const bool installed = StartupHooks::AddInstaller(&Install);
}  // namespace

}  // namespace game
