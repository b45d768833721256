// Where the home screen's buttons lead. Screens whose part is not in the game yet log and do nothing.
#include "game/screens/home/HomeNav.h"

#include "engine/core/Log.h"
#include "game/economy/decorations/PanelRenovation.h"
#include "game/economy/dishes/PanelMenu.h"
#include "game/economy/level/PanelRestaurant.h"
#include "game/economy/shop/PanelShop.h"
#include "game/economy/staff/PanelStaff.h"
#include "game/economy/tasks/PanelTask.h"
#include "game/screens/PanelSetting.h"
#include "game/screens/home/HomeHooks.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
// Turns button presses into windows and room changes. Management windows open directly through
// UIManager, while those plugged in by installers go through Run, which calls the HomeHooks
// function if it is set and otherwise writes a log line. Room moves go through RoomMgr, which
// opens the room before its scroll position is set.
void Run(const std::function<void()>& seam, const char* what) {
    if (seam)
        seam();
    else
        engine::Log::Infof("{} is not in this build yet", what);
}
}  // namespace

namespace HomeNav {

void OpenRenovation(Room room, const std::string& decorationId) {
    auto* panel = UIManager::OpenUIWindow<PanelRenovation>();
    if (!panel) return;
    // A decoration id takes precedence over the room. With no id, Room::OutDoor or Room::None
    // leaves the window as it opened, which is what the home screen's Renovation button asks for.
    if (!decorationId.empty())
        panel->ShowDecoration(decorationId);
    else if (room != Room::OutDoor && room != Room::None)
        panel->CreateDecoration(room);
}

void OpenStaff(const std::string& staffId) {
    auto* panel = UIManager::OpenUIWindow<PanelStaff>();
    if (panel && !staffId.empty()) panel->ShowStaff(staffId);
}

void OpenShop() { UIManager::OpenUIWindow<PanelShop>(); }
void OpenMenu() { UIManager::OpenUIWindow<PanelMenu>(); }
void OpenLevel() { UIManager::OpenUIWindow<PanelRestaurant>(); }
void OpenSetting() { UIManager::OpenUIWindow<PanelSetting>(); }
void OpenTask() { UIManager::OpenUIWindow<PanelTask>(); }
void OpenOnlineAward() { Run(HomeHooks::Get().openOnlineAward, "the online award"); }
void OpenSignIn() { Run(HomeHooks::Get().openSignIn, "the sign-in"); }
void OpenMall() { Run(HomeHooks::Get().openMall, "the currency mall"); }
void OpenPluck() { Run(HomeHooks::Get().openPluck, "the hair-plucking game"); }
void ShowRoom(Room room) {
    if (RoomMgr* rooms = RoomMgr::Inst()) rooms->OpenRoom(room);
}

void FocusHall(float x) {
    RoomMgr* rooms = RoomMgr::Inst();
    if (!rooms) return;
    rooms->OpenRoom(Room::HouseIn);
    // The room slides opposite to the point: a visitor at x = 300 puts it at -300. SetCurRoomPos
    // takes no room, so the hall has to be opened first.
    rooms->SetCurRoomPos(-x, kFocusSeconds);
}

void GoToService() {
    RoomMgr* rooms = RoomMgr::Inst();
    OrderMgr* orders = OrderMgr::Inst();
    // Both managers are checked before anything moves, so without an order manager the player
    // stays in the room he was in.
    if (!rooms || !orders) return;
    rooms->OpenRoom(Room::HouseIn);
    rooms->SetCurRoomPos(orders->GetGoServicePos(), 0.5f);
}

}  // namespace HomeNav

}  // namespace game
