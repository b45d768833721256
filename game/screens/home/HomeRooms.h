// What the home screen reads from and does to the rooms, the visitors and the restaurant level.
#pragma once
#include "engine/ui/Text.h"
#include "game/screens/home/PanelHome.h"

namespace game {

namespace HomeRooms {
// The badge: tier and lit stars of the restaurant's level.
void ShowLevelBadge(PanelHome& home);
// Shrinks the level number until it fits its box; fullSize keeps the text's own size (0 until first seen).
void FitLevelText(engine::Text& text, int& fullSize);
constexpr int kLevelTextMinSize = 16;
// The dining room scrolled so that the visitor of this shortcut is in view.
void FocusVisitor(PanelHome::RoomBtn btn);
// The kitchen's tip follows the chef bubble.
void RefreshKitchenTip();
}  // namespace HomeRooms

}  // namespace game
