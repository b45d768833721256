// Plugs the sign-in, the online award and the gift packs into start-up and the notice dots (the home screen
// reaches them from its own installer, HomeRewardsInstall).
#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/core/StartupHooks.h"
#include "game/economy/online/OnlineAward.h"
#include "game/economy/packs/PanelGetCoin.h"
#include "game/economy/packs/PayAward.h"
#include "game/economy/reddots/RedPointHooks.h"
#include "game/economy/signin/SignIn.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
// Connects the sign-in, online award and gift-pack models to start-up and the notice dots by
// filling hook slots with small lambdas. The static constant at the bottom registers Install,
// which fills the slots when it runs. Each lambda looks up its model or window only when it is
// called, so Install itself needs none of them to exist. When the lookup finds nothing, a reset or
// shift does nothing and a query returns an empty list or false.
OnlineAward* Award() { return DataManager::HasModle("OnlineAward") ? DataManager::GetModle<OnlineAward>() : nullptr; }
PayAward* Packs() { return DataManager::HasModle("PayAward") ? DataManager::GetModle<PayAward>() : nullptr; }

void Install() {
    StartupHooks& s = StartupHooks::Get();
    StartupHooks::Fill<void()>(s.onlineAwardDailyReset, [] {
        if (OnlineAward* a = Award()) a->SetAward(-1);
    });
    StartupHooks::Fill<void()>(s.giftPackDailyReset, [] {
        if (PayAward* p = Packs()) p->OnDailyReset();
    });
    StartupHooks::Fill<void()>(s.refreshMallTiles, [] {
        PanelGetCoin* mall = UIManager::GetUI<PanelGetCoin>();
        // The window object can be found while it is not open, so its status is tested too and the
        // tiles are refreshed only on screen.
        if (mall && mall->windowStatus == UIWindowBase::WindowStatus::Open) mall->ShowUpdate();
    });
    StartupHooks::Fill<void()>(s.firstLaunchGiftPack, [] {
        if (PayAward* p = Packs()) p->FirstLaunch();
    });
    StartupHooks::Fill<void(engine::TimeSpan)>(s.shiftOnlineAwardTime, [](engine::TimeSpan gap) {
        if (OnlineAward* a = Award()) a->ShiftTarget(gap);
    });
    StartupHooks::Fill<void(engine::TimeSpan)>(s.shiftGiftPackTimes, [](engine::TimeSpan gap) {
        if (PayAward* p = Packs()) p->ShiftTimes(gap);
    });

    StartupHooks::Fill<std::vector<CSignInAward>(int)>(s.signInAwards, [](int signedDays) {
        std::vector<CSignInAward> list;
        // This test comes before GetModle, so a missing sign-in model gives an empty list.
        if (!DataManager::HasModle("SignIn")) return list;
        for (const SignInData& d : DataManager::GetModle<SignIn>()->GetSignData(signedDays)) list.push_back({d.id, 1});
        return list;
    });

    RedPointHooks& r = RedPointHooks::Get();
    StartupHooks::Fill<bool()>(r.canSignInToday, [] {
        ScriptMain* main = ScriptMain::Inst();
        // Without a main controller the answer is false, which keeps the dot hidden.
        return main && !main->GetSignIn().bSignToday;
    });
    StartupHooks::Fill<bool()>(r.giftPacksWantAttention, [] { return Packs() && Packs()->IsShowRed(); });
}

// The initializer runs during static initialization, so no other code has to call into this
// translation unit to register Install.
const bool installed = StartupHooks::AddInstaller(&Install);
}  // namespace

}  // namespace game
