// The restaurant's level and its conditions.
#include "game/economy/level/Restaurant.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "game/core/DataManager.h"
#include "game/data/LocalDataBase.h"
#include "game/data/SPrefStore.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/economy/dishes/Dish.h"
#include "game/economy/staff/Staff.h"

namespace game {

// Keeps the restaurant's level and compares three live scores with the next level's targets. Init
// loads the rows and then the stored level, in that order because the row count bounds the level.
// The scores are read from the Dish, Staff and DecorationPart models at each call and are not kept
// here.
void Restaurant::Init() {
    LocalRestaurant local;
    local.LoadByName("Restaurant");
    data = std::move(local.data);
    level = SPrefStore::GetInt(LevelIndex, 0);
    // An empty table gives 0 instead of -1, which keeps the bounds of the clamp below in order.
    const int top = std::max(0, static_cast<int>(data.size()) - 1);
    if (level < 0 || level > top) {
        // A stored level outside the table (a shorter table or a damaged store): keep playing at the nearest row.
        engine::Log::Warningf("stored restaurant level {} is outside 0..{}; using {}", level, top,
                              std::clamp(level, 0, top));
        // Corrected in memory alone; the store keeps its old value until the next SetLevel.
        level = std::clamp(level, 0, top);
    }
}

void Restaurant::SetLevel(int value) {
    level = value;
    SPrefStore::SetInt(LevelIndex, value);
}

const RestaurantData& Restaurant::curLevel() const {
    // Static because a reference to it is returned and has to outlive the call.
    static const RestaurantData empty{};
    if (data.empty()) return empty;
    return data[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(data.size()) - 1))];
}

const RestaurantData& Restaurant::ConditionRow() const {
    // An empty table also counts as the top level, so it ends up in curLevel's empty row. Below
    // the top, level + 1 is within the table: with 5 rows, level 3 reads row 4 and level 4 stays
    // on row 4.
    if (IsMaxLevel()) return curLevel();
    return data[static_cast<size_t>(level + 1)];
}

// Compares the scores directly, so unlike PanelRestaurant's own check it works without the level
// screen's widgets.
bool Restaurant::IsCouldUpgrade() const {
    if (IsMaxLevel()) return false;
    const RestaurantData& next = data[static_cast<size_t>(level + 1)];
    for (ConditionType t : {ConditionType::Facility, ConditionType::Serve, ConditionType::Food})
        if (CurrentScore(t) < TargetScore(next, t)) return false;
    return true;
}

int Restaurant::CurrentScore(ConditionType type) {
    switch (type) {
        case ConditionType::Food:
            // A model that is not registered counts as a score of 0, which meets a target of 0 but
            // no higher one.
            return DataManager::HasModle("Dish") ? DataManager::GetModle<Dish>()->totalScore : 0;
        case ConditionType::Serve:
            return DataManager::HasModle("Staff") ? DataManager::GetModle<Staff>()->totalScore : 0;
        case ConditionType::Facility:
            return DataManager::HasModle("DecorationPart") ? DataManager::GetModle<DecorationPart>()->totalScore : 0;
    }
    return 0;
}

int Restaurant::TargetScore(const RestaurantData& row, ConditionType type) {
    switch (type) {
        case ConditionType::Facility:
            return row.facilityScore;
        case ConditionType::Serve:
            return row.serveScore;
        case ConditionType::Food:
            return row.foodScore;
    }
    return 0;
}

bool Restaurant::IsNameAllowed(const std::string& name) {
    // The name is checked by code point, not by byte: U+4E00 is three bytes in UTF-8, none of
    // which would pass alone. A space fails, and an empty name passes because the loop does not
    // run.
    for (char32_t c : engine::DecodeUtf8(name)) {
        const bool latin = c >= U'A' && c <= U'z';
        const bool digit = c >= U'0' && c <= U'9';
        const bool ideograph = c >= 0x4E00 && c <= 0x9FA5;
        if (!latin && !digit && !ideograph) return false;
    }
    return true;
}

}  // namespace game
