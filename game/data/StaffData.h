// Static record: staff; member names are the record-set JSON names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/Enums.h"
#include "game/data/MoyuAward.h"

namespace game {

// Holds one staff row as plain values that convert to and from JSON through the macro below the
// struct. A key absent from the JSON leaves the initializer given here, so these defaults are part
// of the data format. A new field must also join the macro's list, or it is neither read nor
// written.
struct StaffData {
    std::string id;
    std::string name;
    std::string describe;
    Room room = Room::OutDoor;
    std::string type;
    std::string duty;
    int price = 0;
    int getType = 0;
    float speed = 0;
    DecorationFunc func = DecorationFunc::DownMealTime;
    std::string funcStr;
    float work = 0;
    float moyuTime = 0;
    std::vector<MoyuAward> moyuAwards;
    int score = 0;
    int serveTime = 0;
    int upgradePrice = 0;
    int upgradeLevel = 0;
    float upgradeWorkLevel = 0;
    int upgradeScoreLevel = 0;
    std::string icon;
    int typeIcon = 0;
    std::string defaultCloth;
    std::string cloth;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StaffData, id, name, describe, room, type, duty, price, getType, speed, func, funcStr, work, moyuTime, moyuAwards, score, serveTime, upgradePrice, upgradeLevel, upgradeWorkLevel, upgradeScoreLevel, icon, typeIcon, defaultCloth, cloth)

}  // namespace game
