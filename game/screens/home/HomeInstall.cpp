// Plugs the home screen, the task chain, the notice dots and the offline count into start-up and into the
// parts that ask for them.
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/core/StartupHooks.h"
#include "game/core/offline/OfflineAward.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/economy/dishes/Dish.h"
#include "game/economy/level/Restaurant.h"
#include "game/economy/reddots/RedPointHooks.h"
#include "game/economy/reddots/RedPointMgr.h"
#include "game/economy/staff/Staff.h"
#include "game/economy/staff/StaffHindle.h"
#include "game/economy/tasks/D_Task.h"
#include "game/economy/tasks/TaskHooks.h"
#include "game/screens/home/PanelHome.h"
#include "game/sim/SimHooks.h"
#include "game/sim/staff/StaffHooks.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
// Connects the home screen and the economy models to the hook tables through which start-up,
// notices, tasks, visitors and the kitchen call them. Each lambda looks up its window or model
// when it is called, so installing needs none of them to exist yet. Calls that touch PanelHome do
// nothing while UIManager::GetUI returns null; the chef hand-over reports that case to its caller.
// Data for the tasks and the offline count is pulled from the models on demand, so no copy has to
// be kept in step here.
void Install() {
    StartupHooks& s = StartupHooks::Get();
    StartupHooks::Fill<void()>(s.openHome, [] { UIManager::OpenUIWindow<PanelHome>(); });
    StartupHooks::Fill<void()>(s.countOfflineAward, [] { OfflineAward::Count(); });
    StartupHooks::Fill<void()>(s.hideHomeTaskPanel, [] {
        if (PanelHome* home = UIManager::GetUI<PanelHome>()) home->SetTaskPanelShown(false);
    });
    // At midnight the award stage goes back to -1 and the icon takes stage 0 again.
    StartupHooks::Fill<void()>(s.refreshHomeAwardIcon, [] {
        // UpdateAward turns a stage of -1 into 0, so the stage must already be reset when this
        // hook is called; called earlier, it would leave the old stage in place.
        if (PanelHome* home = UIManager::GetUI<PanelHome>()) home->UpdateAward();
    });
    StartupHooks::Fill<void()>(s.refreshCurrencyRedDot,
                               [] { RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Currency); });
    StartupHooks::Fill<void()>(s.refreshSignInRedDot,
                               [] { RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::SignIn); });

    RedPointHooks& r = RedPointHooks::Get();
    StartupHooks::Fill<void()>(r.refreshHomeTaskBar, [] {
        if (PanelHome* home = UIManager::GetUI<PanelHome>()) home->RefreshTaskBar();
    });
    StartupHooks::Fill<bool()>(r.couldLevelUp, [] { return DataManager::GetModle<Restaurant>()->IsCouldUpgrade(); });

    // What the tasks read, from the models that own it.
    TaskHooks& t = TaskHooks::Get();
    StartupHooks::Fill<bool(const std::string&)>(t.hasDecoration, [](const std::string& id) {
        // Find may return null for an id, and that counts as not owned, so a task naming such a
        // decoration stays unmet instead of crashing. The staff lookup below follows the same
        // rule.
        DecorationHindle* d = DataManager::GetModle<Decoration>()->Find(id);
        return d && d->IsOwn();
    });
    StartupHooks::Fill<bool(const std::string&)>(t.isStaffHired, [](const std::string& id) {
        StaffHindle* s = DataManager::GetModle<Staff>()->Get(id);
        return s && s->IsUnlock();
    });
    StartupHooks::Fill<int()>(t.hiredStaffCount, [] { return DataManager::GetModle<Staff>()->OwnStaffNum(); });
    StartupHooks::Fill<int()>(t.ownedDishCount, [] { return DataManager::GetModle<Dish>()->OwnDishNum(); });
    StartupHooks::Fill<int()>(t.decorationScore, [] { return DataManager::GetModle<DecorationPart>()->totalScore; });
    StartupHooks::Fill<int()>(t.serviceScore, [] { return DataManager::GetModle<Staff>()->totalScore; });
    StartupHooks::Fill<int()>(t.dishScore, [] { return DataManager::GetModle<Dish>()->totalScore; });
    StartupHooks::Fill<int()>(t.restaurantLevel, [] { return DataManager::GetModle<Restaurant>()->Level(); });

    // The offline count: the level, its paid hours and the offline bonus.
    if (!OfflineAward::inputs)
        OfflineAward::inputs = [] {
            // The inputs are built afresh on each call, so a level gained since the last count is
            // included.
            OfflineAward::Inputs in;
            Restaurant* restaurant = DataManager::GetModle<Restaurant>();
            in.level = restaurant->Level();
            // curLevel() is read only when the restaurant's data has entries; with none, the paid
            // offline hours are 0.
            in.offlineHours = restaurant->data.empty() ? 0 : restaurant->curLevel().offline;
            in.bonus = OrderMgr::GetFuncData(DecorationFunc::UpOfflineEarning);
            return in;
        };

    // The kitchen hands over the chef bubble once the home screen exists.
    StartupHooks::Fill<bool(engine::GameObject*)>(SimHooks::Get().addChef, [](engine::GameObject* chef) {
        // False tells the kitchen that the bubble was not taken. True is returned only after
        // AddChef has stored it and hooked up its button.
        PanelHome* home = UIManager::GetUI<PanelHome>();
        if (!home) return false;
        home->AddChef(chef);
        return true;
    });

    // The visitors show and hide their shortcut buttons by name.
    auto byName = [](const std::string& name, PanelHome::RoomBtn& out) {
        // The names come from PanelHome::ButtonName, so they are spelled in one place. A new
        // RoomBtn value must be added to this list too, or the visitors' calls for it find no
        // match and are dropped.
        for (PanelHome::RoomBtn b : {PanelHome::RoomBtn::thief, PanelHome::RoomBtn::caishen,
                                     PanelHome::RoomBtn::checker, PanelHome::RoomBtn::seed})
            if (name == PanelHome::ButtonName(b)) {
                out = b;
                return true;
            }
        // Without a match `out` stays unwritten, so callers may read it only after a true result.
        return false;
    };
    StaffHooks& v = StaffHooks::Get();
    // byName is captured by value because this lambda outlives Install. The home check comes
    // first, and `b` has no initial value: it is used only once byName has filled it.
    StartupHooks::Fill<void(const std::string&)>(v.showButton, [byName](const std::string& name) {
        PanelHome::RoomBtn b;
        PanelHome* home = UIManager::GetUI<PanelHome>();
        if (home && byName(name, b)) home->ShowButton(b);
    });
    StartupHooks::Fill<void(const std::string&)>(v.closeButton, [byName](const std::string& name) {
        PanelHome::RoomBtn b;
        PanelHome* home = UIManager::GetUI<PanelHome>();
        if (home && byName(name, b)) home->CloseButton(b);
    });

    // The economy's calls into tasks, notices and the badge.
    EconomyHooks& e = EconomyHooks::Get();
    StartupHooks::Fill<void(TaskType)>(e.completeTask,
                                       [](TaskType type) { DataManager::GetModle<D_Task>()->CompleteTask(type); });
    StartupHooks::Fill<void(EconomyRedPoint)>(e.redPointUpdate, [](EconomyRedPoint kind) {
        // The cast goes through the number, so both enums must give the same notice the same
        // value. Reordering one of them alone would refresh a different dot without any compile
        // error.
        RedPointMgr::RedPointUpdate(static_cast<RedPointMgr::RedPoint>(static_cast<int>(kind)));
    });
    // The level passed in is ignored: RefreshLevel reads it from the Restaurant model, which must
    // therefore hold the new level before this hook is called.
    StartupHooks::Fill<void(int)>(e.showHomeLevel, [](int) {
        if (PanelHome* home = UIManager::GetUI<PanelHome>()) home->RefreshLevel();
    });
}

// Initialising this constant registers Install during static initialisation; the hooks are filled
// only when Install itself is run.
const bool installed = StartupHooks::AddInstaller(&Install);
}  // namespace

}  // namespace game
