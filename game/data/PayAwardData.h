// Static record: gift packs (type is the row position); member names are the record-set JSON names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/Enums.h"

namespace game {

struct PayAwardData {
    int type = 0;
    std::string payStr;
    std::string show;
    std::int64_t coinNum = 0;
    std::int64_t foodNum = 0;
    int couldBuyTimes = 0;
    int getTime = 0;
    int itemId = 0;
    int getType = 0;
    int popTimes = 0;
    int adTimes = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PayAwardData, type, payStr, show, coinNum, foodNum, couldBuyTimes, getTime, itemId, getType, popTimes, adTimes)

}  // namespace game
