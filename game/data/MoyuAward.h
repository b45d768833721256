// Static record: one reward a slacking staff member can leave; member names are the record-set JSON names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/Enums.h"

namespace game {

struct MoyuAward {
    Currency awardType = Currency::Coin;
    int award = 0;
    float rate = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MoyuAward, awardType, award, rate)

}  // namespace game
