// Plugs the hair-plucking game into the home screen's chef bubble, and the bubble's end into the game.
#include "game/core/StartupHooks.h"
#include "game/minigames/MiniGameEntry.h"
#include "game/minigames/MiniGameHooks.h"
#include "game/screens/home/HomeHooks.h"
#include "game/screens/home/PanelHome.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
void Install() {
    StartupHooks::Fill<void()>(MiniGameHooks::Get().onChefEnd, [] {
        if (PanelHome* home = UIManager::GetUI<PanelHome>()) home->OnChefEnd();
    });
    StartupHooks::Fill<void()>(HomeHooks::Get().openPluck, [] { MiniGameEntry::OpenPluck(); });
}

const bool installed = StartupHooks::AddInstaller(&Install);
}  // namespace

}  // namespace game
