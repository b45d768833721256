// Plugs the start-up's own windows into the main controller: the launch bar and the opening story.
#include "engine/core/Log.h"
#include "game/core/StartupHooks.h"
#include "game/screens/PanelLaunch.h"
#include "game/screens/PanelOpen.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
// Gives start-up its launch bar and opening story by filling three hooks. The bar is opened by one
// hook and started by another, which does nothing if the window is not there. The story takes a
// continuation, which runs at once when its window cannot open, so start-up does not stall.
void Install() {
    StartupHooks& s = StartupHooks::Get();
    StartupHooks::Fill<void()>(s.openLaunchBar, [] { UIManager::OpenUIWindow(UIManager::NameOf<PanelLaunch>()); });
    StartupHooks::Fill<void()>(s.startLaunchBar, [] {
        if (auto* launch = UIManager::GetUI<PanelLaunch>()) launch->StartLaunch();
    });
    StartupHooks::Fill<void(std::function<void()>)>(s.playOpeningStory, [](std::function<void()> then) {
        auto* open = UIManager::OpenUIWindow<PanelOpen>();
        if (!open) {
            engine::Log::Error("PanelOpen could not be opened; going on to the tutorial");
            if (then) then();
            return;
        }
        open->StartAnim(std::move(then));
    });
}

// Initialising this constant registers Install before main code needs it; the value itself is not
// read here.
const bool installed = StartupHooks::AddInstaller(&Install);
}  // namespace

}  // namespace game
