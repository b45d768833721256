// Static record: decoration slots (record type counts from 0); member names are the record-set JSON names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/Enums.h"

namespace game {

struct DecorationPartData {
    int type = 0;
    Room room = Room::OutDoor;
    std::string part;
    std::vector<std::string> decorationes;
    DecorationFunc func = DecorationFunc::DownMealTime;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DecorationPartData, type, room, part, decorationes, func)

}  // namespace game
