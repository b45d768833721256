// The restaurant level as analytics parameters carry it.
#include "game/economy/Feedback.h"

#include "game/core/DataManager.h"
#include "game/economy/level/Restaurant.h"

namespace game::feedback {

std::string LevelParam() {
    const int level = DataManager::HasModle("Restaurant") ? DataManager::GetModle<Restaurant>()->Level() : 0;
    return SDK_GA_Manager::Pad(level, 2);
}

}  // namespace game::feedback
