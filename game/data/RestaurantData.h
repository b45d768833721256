// Static record: restaurant levels; member names are the record-set JSON names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/Enums.h"

namespace game {

// Holds one restaurant level as plain values; a field absent from the JSON keeps the default given
// here, while one of the wrong kind, such as text for coin, throws during conversion.
struct RestaurantData {
    int level = 0;
    std::string name;
    std::string icon;
    float account = 0;
    int offline = 0;
    int facilityScore = 0;
    int serveScore = 0;
    int foodScore = 0;
    int coin = 0;
    int food = 0;
    float rubishRate = 0;
    int rubishCost = 0;
    std::vector<float> seedRate;
};

// A new member must be added to this list as well, or it is neither read nor written.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RestaurantData, level, name, icon, account, offline, facilityScore, serveScore, foodScore, coin, food, rubishRate, rubishCost, seedRate)

}  // namespace game
