// Static record: guest kinds; member names are the record-set JSON names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/Enums.h"

namespace game {

struct GuestData {
    int id = 0;
    std::string name;
    std::vector<int> orderNum;
    std::string res;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GuestData, id, name, orderNum, res)

}  // namespace game
