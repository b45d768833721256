// Where the home screen's and the task bar's buttons lead: the management screens and the rooms.
#pragma once
#include <string>

#include "game/data/Enums.h"

namespace game {

namespace HomeNav {
void OpenRenovation(Room room, const std::string& decorationId = {});
void OpenStaff(const std::string& staffId = {});
void OpenShop();
void OpenMenu();
void OpenLevel();
void OpenSetting();
void OpenTask();
void OpenOnlineAward();
void OpenSignIn();
void OpenMall();
void OpenPluck();
// Switches to a room.
void ShowRoom(Room room);
// The dining room, scrolled so that a point at this x is in view (the room goes to -x over 0.2 s).
void FocusHall(float x);
// How long the hall takes to slide to a visitor.
constexpr float kFocusSeconds = 0.2f;
// The dining room with its view on the spot the order manager picks for service, over 0.5 s.
void GoToService();
}  // namespace HomeNav

}  // namespace game
