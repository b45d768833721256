// Plugs the mini-games into the parts that open them (the street's entrances, the home screen's chef bubble)
// and into what they read (the restaurant level) and tell (the chef bubble's end).
#include "game/core/DataManager.h"
#include "game/core/StartupHooks.h"
#include "game/core/TypeName.h"
#include "game/economy/level/Restaurant.h"
#include "game/minigames/MiniGameEntry.h"
#include "game/minigames/MiniGameHooks.h"
#include "game/screens/home/HomeHooks.h"
#include "game/screens/home/PanelHome.h"
#include "game/sim/SimHooks.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
void Install() {
    MiniGameHooks& m = MiniGameHooks::Get();
    StartupHooks::Fill<int()>(m.restaurantLevel, [] {
        Restaurant* r = DataManager::HasModle(TypeNameOf<Restaurant>()) ? DataManager::GetModle<Restaurant>() : nullptr;
        return r ? r->Level() : 0;
    });
    StartupHooks::Fill<void()>(m.onChefEnd, [] {
        if (PanelHome* home = UIManager::GetUI<PanelHome>()) home->OnChefEnd();
    });
    StartupHooks::Fill<void()>(HomeHooks::Get().openPluck, [] { MiniGameEntry::OpenPluck(); });
    SimHooks& s = SimHooks::Get();
    StartupHooks::Fill<void()>(s.openBallon, [] { MiniGameEntry::OpenBallon(); });
    StartupHooks::Fill<void()>(s.openMaze, [] { MiniGameEntry::OpenMaze(); });
}

const bool installed = StartupHooks::AddInstaller(&Install);
}  // namespace

}  // namespace game
