// The enumerations shared across the game; stored as 32-bit integers in records and the store.
#pragma once
#include <cstdint>
#include <string_view>

namespace game {

enum class Currency : std::int32_t { Coin = 0, Money = 1 };

enum class Room : std::int32_t { OutDoor = 0, HouseIn = 1, kitchen = 2, Backyard = 3, None = 4 };

enum class DecorationFunc : std::int32_t {
    DownMealTime = 0,
    UpOfflineEarning = 1,
    UpAccountSpeed = 2,
    UpGuestSpeed = 3,
    UpWaitTime = 4,
    DownCookTime = 5,
    UpWashSpeed = 6,
    UpServiceSpeed = 7,
    UpCleaningSpeed = 8,
};

// Dish::FoodType and Dish::DishSystem in the dish model; they live here so records can hold them.
enum class FoodType : std::int32_t { Dish = 0, Drinks = 1, StapleFood = 2 };

enum class DishSystem : std::int32_t {
    ChuanCai = 0,
    HuiCai = 1,
    JiangZeCai = 2,
    JiuShui = 3,
    LuCai = 4,
    MinYueCai = 5,
    XiangCai = 6,
    ZhuShi = 7,
    All = 8,  // a menu filter, never a dish's cuisine
};

// D_Task::TaskType in the task model.
enum class TaskType : std::int32_t {
    UnlockDecoration = 0,
    UnlockStaff = 1,
    Service = 2,
    BuyDish = 3,
    DecorationScore = 4,
    UpgradeDish = 5,
    OwnStaff = 6,
    Level = 7,
    OwnDish = 8,
    UpgradeStaff = 9,
    ServiceScore = 10,
    DishScore = 11,
};

enum class Language : std::int32_t { Chinese = 0, English = 1 };

// The value's name as written in code; rooms use it inside stored keys ("Decoration" + room + part).
std::string_view RoomName(Room room);

}  // namespace game
