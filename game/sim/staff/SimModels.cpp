// Soft model lookups for the staff, the rubbish and the visitors.
#include "game/sim/staff/SimModels.h"

#include "game/core/DataManager.h"
#include "game/economy/level/Restaurant.h"
#include "game/economy/staff/Staff.h"

namespace game::sim {

Restaurant* RestaurantModel() {
    return DataManager::HasModle("Restaurant") ? DataManager::GetModle<Restaurant>() : nullptr;
}

Staff* StaffModel() { return DataManager::HasModle("Staff") ? DataManager::GetModle<Staff>() : nullptr; }

int LevelIndex() {
    Restaurant* r = RestaurantModel();
    return r ? r->Level() : 0;
}

const RestaurantData* CurLevel() {
    Restaurant* r = RestaurantModel();
    return r && !r->data.empty() ? &r->curLevel() : nullptr;
}

}  // namespace game::sim
