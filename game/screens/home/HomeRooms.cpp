// The home screen's links into the rooms, the visitors and the restaurant level.
#include "game/screens/home/HomeRooms.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/economy/level/Restaurant.h"
#include "game/economy/level/RestaurantLevel.h"
#include "game/screens/home/HomeNav.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/sim/visitors/Caishen.h"
#include "game/sim/visitors/Checker.h"

namespace game {

namespace HomeRooms {

void ShowLevelBadge(PanelHome& home) {
    int level = DataManager::GetModle<Restaurant>()->Level();
    if (RestaurantLevel* badge = home.restaurantLevel.get()) badge->ShowLevel(level);
    if (engine::Text* t = home.levelText.get()) {
        t->setText(std::to_string(level + 1));
        FitLevelText(*t, home.levelTextSize);
    }
}

void FitLevelText(engine::Text& text, int& fullSize) {
    // The number sits on the badge's plate: the first size seen is the one for a single digit, and longer
    // numbers shrink until they fit the plate's width instead of running over the star.
    if (fullSize <= 0) fullSize = text.fontSize;
    const float room = text.rect().Size().x;
    text.fontSize = fullSize;
    while (text.fontSize > kLevelTextMinSize && text.PreferredWidth() > room) --text.fontSize;
}

void FocusVisitor(PanelHome::RoomBtn btn) {
    RoomMgr* rooms = RoomMgr::Inst();
    BaseRoom* hall = rooms ? rooms->GetRoom(Room::HouseIn) : nullptr;
    if (!hall) return;
    engine::Behaviour* visitor = nullptr;
    if (btn == PanelHome::RoomBtn::caishen)
        visitor = hall->gameObject()->GetComponentInChildren<Caishen>(true);
    else if (btn == PanelHome::RoomBtn::checker)
        visitor = hall->gameObject()->GetComponentInChildren<Checker>(true);
    if (visitor)
        HomeNav::FocusHall(visitor->gameObject()->rect().anchoredPosition.x);
    else
        HomeNav::ShowRoom(Room::HouseIn);
    // He walks on: the view stays with him for the rest of his stay, so he can be tapped all along.
    if (auto* god = dynamic_cast<Caishen*>(visitor)) god->FollowWithCamera(HomeNav::kFocusSeconds);
}

void RefreshKitchenTip() {
    if (RoomMgr* rooms = RoomMgr::Inst())
        if (BaseRoom* kitchen = rooms->GetRoom(Room::kitchen)) kitchen->OnTipUpdate();
}

}  // namespace HomeRooms

}  // namespace game
