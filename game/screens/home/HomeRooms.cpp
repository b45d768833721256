// The home screen's links into the rooms, the visitors and the restaurant level.
#include "game/screens/home/HomeRooms.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/tasks/TaskHooks.h"
#include "game/screens/home/HomeNav.h"

namespace game {

namespace HomeRooms {

void ShowLevelBadge(PanelHome& home) {
    const auto& levelOf = TaskHooks::Get().restaurantLevel;
    int level = levelOf ? levelOf() : 0;
    if (level < 0) level = 0;
    // Five stars a tier, each tier in its own colour.
    int tier = level / 5 + 1;
    int lit = level % 5 + 1;
    if (engine::GameObject* badge = home.restaurantLevel.get()) {
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* star = badge->FindChild("Stars/Star" + std::to_string(i));
            if (!star) continue;
            if (auto* bg = star->GetComponent<engine::Image>()) bg->SetSpriteByName("level_" + std::to_string(tier) + "_bg");
            if (engine::GameObject* on = star->FindChild("On")) {
                on->SetActive(i < lit);
                if (auto* img = on->GetComponent<engine::Image>()) img->SetSpriteByName("level_" + std::to_string(tier));
            }
        }
    }
    if (engine::Text* t = home.levelText.get()) t->setText(std::to_string(level + 1));
}

void FocusVisitor(PanelHome::RoomBtn) { HomeNav::ShowRoom(Room::HouseIn); }

void RefreshKitchenTip() {}

}  // namespace HomeRooms

}  // namespace game
