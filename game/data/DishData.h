// Static record: dishes; level arrays hold the five levels; member names are the record-set JSON names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/Enums.h"

namespace game {

struct DishData {
    int order = 0;
    std::string id;
    std::string name;
    std::string describe;
    FoodType foodType = FoodType::Dish;
    std::string foodTypeStr;
    DishSystem dishSystem = DishSystem::ChuanCai;
    std::string dishSystemStr;
    int level = 0;
    int buyPrice = 0;
    std::vector<int> scores;
    std::vector<int> upgradePrice;
    std::vector<int> soldPrice;
    int makeTime = 0;
    Currency unlockCurrency = Currency::Coin;
    int unlockPrice = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DishData, order, id, name, describe, foodType, foodTypeStr, dishSystem, dishSystemStr, level, buyPrice, scores, upgradePrice, soldPrice, makeTime, unlockCurrency, unlockPrice)

}  // namespace game
