// What the home screen reads from and does to the rooms, the visitors and the restaurant level.
#pragma once
#include "game/screens/home/PanelHome.h"

namespace game {

namespace HomeRooms {
// The badge: tier and lit stars of the restaurant's level.
void ShowLevelBadge(PanelHome& home);
// The dining room scrolled so that the visitor of this shortcut is in view.
void FocusVisitor(PanelHome::RoomBtn btn);
// The kitchen's tip follows the chef bubble.
void RefreshKitchenTip();
}  // namespace HomeRooms

}  // namespace game
