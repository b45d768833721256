// Plugs the sign-in, the online award and the gift packs into start-up, the home screen and the notice dots.
#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/core/StartupHooks.h"
#include "game/economy/online/OnlineAward.h"
#include "game/economy/online/PanelOnLine.h"
#include "game/economy/packs/PanelGetCoin.h"
#include "game/economy/packs/PayAward.h"
#include "game/economy/reddots/RedPointHooks.h"
#include "game/economy/signin/PanelSignIn.h"
#include "game/screens/home/HomeHooks.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
// Connects the reward features to start-up, the home screen and the notice dots through callbacks,
// so those callers need not know the classes behind them. Install fills the hook tables once it is
// run by the start-up code it is registered with. The model callbacks look their model up at the
// time of the call, and fall back to doing nothing or to a neutral value while it is not
// registered.
OnlineAward* Award() { return DataManager::HasModle("OnlineAward") ? DataManager::GetModle<OnlineAward>() : nullptr; }
PayAward* Packs() { return DataManager::HasModle("PayAward") ? DataManager::GetModle<PayAward>() : nullptr; }

void Install() {
    StartupHooks& s = StartupHooks::Get();
    // Setting -1 marks the chain as not started today and stores that; the old due time is left as
    // it is.
    StartupHooks::Fill<void()>(s.onlineAwardDailyReset, [] {
        if (OnlineAward* a = Award()) a->SetAward(-1);
    });
    StartupHooks::Fill<void()>(s.giftPackDailyReset, [] {
        if (PayAward* p = Packs()) p->OnDailyReset();
    });
    StartupHooks::Fill<void()>(s.refreshMallTiles, [] {
        PanelGetCoin* mall = UIManager::GetUI<PanelGetCoin>();
        // Only an open mall is redrawn, since OnOpen refreshes the tiles anyway at the next
        // opening.
        if (mall && mall->windowStatus == UIWindowBase::WindowStatus::Open) mall->ShowUpdate();
    });
    StartupHooks::Fill<void()>(s.firstLaunchGiftPack, [] {
        if (PayAward* p = Packs()) p->FirstLaunch();
    });
    // The gap is the time away; a pending award moves later by it, so a countdown with 5 minutes
    // left still has 5 minutes left.
    StartupHooks::Fill<void(engine::TimeSpan)>(s.shiftOnlineAwardTime, [](engine::TimeSpan gap) {
        if (OnlineAward* a = Award()) a->ShiftTarget(gap);
    });
    StartupHooks::Fill<void(engine::TimeSpan)>(s.shiftGiftPackTimes, [](engine::TimeSpan gap) {
        if (PayAward* p = Packs()) p->ShiftTimes(gap);
    });

    HomeHooks& h = HomeHooks::Get();
    // Without the model the index reads -1, the same as a chain not yet started.
    StartupHooks::Fill<int()>(h.onlineAward.index, [] { return Award() ? Award()->Award() : -1; });
    StartupHooks::Fill<void(int)>(h.onlineAward.setIndex, [](int i) {
        if (OnlineAward* a = Award()) a->SetAward(i);
    });
    StartupHooks::Fill<int()>(h.onlineAward.count, [] { return Award() ? static_cast<int>(Award()->data.size()) : 0; });
    // A zero span looks like "due", so the caller has to check the index and count as well.
    StartupHooks::Fill<engine::TimeSpan()>(h.onlineAward.timeLeft,
                                           [] { return Award() ? Award()->GetAwardTimeSpan() : engine::TimeSpan(); });
    // Goes through the model's setter, so the new time is stored and survives a restart.
    StartupHooks::Fill<void(engine::DateTime)>(h.onlineAward.setTargetTime, [](engine::DateTime when) {
        if (OnlineAward* a = Award()) a->SetTargetAwardTime(when);
    });
    StartupHooks::Fill<void()>(h.openOnlineAward, [] {
        // The button shows only while an award is pending; an icon tapped as the last one went is ignored.
        OnlineAward* a = Award();
        // Checking here also keeps the window from opening with no record to show.
        if (a && a->IsPending()) UIManager::OpenUIWindow<PanelOnLine>();
    });
    StartupHooks::Fill<void()>(h.openSignIn, [] { UIManager::OpenUIWindow<PanelSignIn>(); });
    StartupHooks::Fill<void()>(h.openMall, [] { UIManager::OpenUIWindow<PanelGetCoin>(); });

    RedPointHooks& r = RedPointHooks::Get();
    StartupHooks::Fill<bool()>(r.canSignInToday, [] {
        ScriptMain* main = ScriptMain::Inst();
        // Before the main script exists there is no sign-in state to read, so no dot is asked for.
        return main && !main->GetSignIn().bSignToday;
    });
    StartupHooks::Fill<bool()>(r.giftPacksWantAttention, [] { return Packs() && Packs()->IsShowRed(); });
}

// Initialising this constant registers Install during static initialisation. Nothing else in the
// file calls Install, so without this line the hooks would stay unfilled.
const bool installed = StartupHooks::AddInstaller(&Install);
}  // namespace

}  // namespace game
