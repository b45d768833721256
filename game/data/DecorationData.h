// Static record: decorations; member names are the record-set JSON names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/Enums.h"

namespace game {

// Carries one decoration's values as plain data, converted to and from JSON by member name, so
// renaming a member also changes the key it is read from.
struct DecorationData {
    std::string id;
    std::string name;
    std::string unlock;
    std::string unlockDescribe;
    Currency currency = Currency::Coin;
    int price = 0;
    Room room = Room::OutDoor;
    std::string part;
    int score = 0;
    std::string describe;
    DecorationFunc decorationFunc = DecorationFunc::DownMealTime;
    std::string decorationFuncStr;
    float funcValue = 0;
    std::string icon;
};

// A key absent from the JSON keeps the initialiser above; a member left out of this list is
// neither read nor written.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DecorationData, id, name, unlock, unlockDescribe, currency, price, room, part, score, describe, decorationFunc, decorationFuncStr, funcValue, icon)

}  // namespace game
