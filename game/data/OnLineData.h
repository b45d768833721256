// Static record: online-time awards; member names are the record-set JSON names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/Enums.h"

namespace game {

struct OnLineData {
    int id = 0;
    int seconds = 0;
    Currency currency = Currency::Coin;
    int num = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OnLineData, id, seconds, currency, num)

}  // namespace game
