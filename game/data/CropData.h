// Static record: backyard crops; member names are the record-set JSON names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/Enums.h"

namespace game {

struct CropData {
    int needLevel = 0;
    std::string seedName;
    int id = 0;
    int ripeTime = 0;
    int sold = 0;
    int award = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CropData, needLevel, seedName, id, ripeTime, sold, award)

}  // namespace game
