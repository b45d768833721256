// Where the home screen's buttons lead. Screens whose part is not in the game yet log and do nothing.
#include "game/screens/home/HomeNav.h"

#include "engine/core/Log.h"
#include "game/screens/home/HomeHooks.h"
#include "game/ui/ResPath.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
UIWindowBase* OpenByName(const std::string& name) {
    if (!ResPath::pathDic.count(name)) {
        engine::Log::Warningf("{} is not in this build yet", name);
        return nullptr;
    }
    return UIManager::OpenUIWindow(name);
}

void Run(const std::function<void()>& seam, const char* what) {
    if (seam)
        seam();
    else
        engine::Log::Infof("{} is not in this build yet", what);
}
}  // namespace

namespace HomeNav {

void OpenRenovation(Room, const std::string&) { OpenByName("PanelRenovation"); }
void OpenStaff(const std::string&) { OpenByName("PanelStaff"); }
void OpenShop() { OpenByName("PanelShop"); }
void OpenMenu() { OpenByName("PanelMenu"); }
void OpenLevel() { OpenByName("PanelRestaurant"); }
void OpenSetting() { OpenByName("PanelSetting"); }
void OpenTask() { OpenByName("PanelTask"); }
void OpenOnlineAward() { Run(HomeHooks::Get().openOnlineAward, "the online award"); }
void OpenSignIn() { Run(HomeHooks::Get().openSignIn, "the sign-in"); }
void OpenMall() { Run(HomeHooks::Get().openMall, "the currency mall"); }
void OpenPluck() { Run(HomeHooks::Get().openPluck, "the hair-plucking game"); }
void ShowRoom(Room) {}
void FocusHall(float) {}
void GoToService() {}

}  // namespace HomeNav

}  // namespace game
