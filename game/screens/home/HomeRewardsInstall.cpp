// Plugs the online award, the sign-in and the currency mall into the home screen's buttons.
#include "game/core/DataManager.h"
#include "game/core/StartupHooks.h"
#include "game/economy/online/OnlineAward.h"
#include "game/economy/online/PanelOnLine.h"
#include "game/economy/packs/PanelGetCoin.h"
#include "game/economy/signin/PanelSignIn.h"
#include "game/screens/home/HomeHooks.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
OnlineAward* Award() { return DataManager::HasModle("OnlineAward") ? DataManager::GetModle<OnlineAward>() : nullptr; }

void Install() {
    HomeHooks& h = HomeHooks::Get();
    StartupHooks::Fill<int()>(h.onlineAward.index, [] { return Award() ? Award()->Award() : -1; });
    StartupHooks::Fill<void(int)>(h.onlineAward.setIndex, [](int i) {
        if (OnlineAward* a = Award()) a->SetAward(i);
    });
    StartupHooks::Fill<int()>(h.onlineAward.count, [] { return Award() ? static_cast<int>(Award()->data.size()) : 0; });
    StartupHooks::Fill<engine::TimeSpan()>(h.onlineAward.timeLeft,
                                           [] { return Award() ? Award()->GetAwardTimeSpan() : engine::TimeSpan(); });
    StartupHooks::Fill<void(engine::DateTime)>(h.onlineAward.setTargetTime, [](engine::DateTime when) {
        if (OnlineAward* a = Award()) a->SetTargetAwardTime(when);
    });
    StartupHooks::Fill<void()>(h.openOnlineAward, [] {
        // The button shows only while an award is pending; an icon tapped as the last one went is ignored.
        OnlineAward* a = Award();
        if (a && a->IsPending()) UIManager::OpenUIWindow<PanelOnLine>();
    });
    StartupHooks::Fill<void()>(h.openSignIn, [] { UIManager::OpenUIWindow<PanelSignIn>(); });
    StartupHooks::Fill<void()>(h.openMall, [] { UIManager::OpenUIWindow<PanelGetCoin>(); });
}

const bool installed = StartupHooks::AddInstaller(&Install);
}  // namespace

}  // namespace game
