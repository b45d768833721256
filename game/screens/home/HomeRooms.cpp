// The home screen's links into the rooms, the visitors and the restaurant level.
#include "game/screens/home/HomeRooms.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/economy/level/Restaurant.h"
#include "game/economy/level/RestaurantLevel.h"
#include "game/screens/home/HomeNav.h"
#include "game/sim/rooms/RoomMgr.h"

namespace game {

namespace HomeRooms {

void ShowLevelBadge(PanelHome& home) {
    int level = DataManager::GetModle<Restaurant>()->Level();
    if (RestaurantLevel* badge = home.restaurantLevel.get()) badge->ShowLevel(level);
    if (engine::Text* t = home.levelText.get()) t->setText(std::to_string(level + 1));
}

void FocusVisitor(PanelHome::RoomBtn) { HomeNav::ShowRoom(Room::HouseIn); }

void RefreshKitchenTip() {
    if (RoomMgr* rooms = RoomMgr::Inst())
        if (BaseRoom* kitchen = rooms->GetRoom(Room::kitchen)) kitchen->OnTipUpdate();
}

}  // namespace HomeRooms

}  // namespace game
