// Plugs the home screen, the task chain, the notice dots and the offline count into start-up and into the
// parts that ask for them.
#include "game/core/ScriptMain.h"
#include "game/core/StartupHooks.h"
#include "game/core/offline/OfflineAward.h"
#include "game/economy/reddots/RedPointHooks.h"
#include "game/economy/reddots/RedPointMgr.h"
#include "game/screens/home/PanelHome.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
void Install() {
    StartupHooks& s = StartupHooks::Get();
    StartupHooks::Fill<void()>(s.openHome, [] { UIManager::OpenUIWindow<PanelHome>(); });
    StartupHooks::Fill<void()>(s.countOfflineAward, [] { OfflineAward::Count(); });
    StartupHooks::Fill<void()>(s.hideHomeTaskPanel, [] {
        if (PanelHome* home = UIManager::GetUI<PanelHome>()) home->SetTaskPanelShown(false);
    });
    StartupHooks::Fill<void()>(s.refreshCurrencyRedDot,
                               [] { RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Currency); });

    RedPointHooks& r = RedPointHooks::Get();
    StartupHooks::Fill<void()>(r.refreshHomeTaskBar, [] {
        if (PanelHome* home = UIManager::GetUI<PanelHome>()) home->RefreshTaskBar();
    });
}

const bool installed = StartupHooks::AddInstaller(&Install);
}  // namespace

}  // namespace game
