// The models the staff, the rubbish and the visitors read, fetched softly: a run without them (tests that
// build a bare scene) gets none and the callers take their defaults.
#pragma once

namespace game {

class Restaurant;
class Staff;
struct RestaurantData;

namespace sim {
Restaurant* RestaurantModel();
Staff* StaffModel();
// The restaurant level counted from 0 (0 without the model).
int LevelIndex();
// The current level's row, or null.
const RestaurantData* CurLevel();
}  // namespace sim

}  // namespace game
