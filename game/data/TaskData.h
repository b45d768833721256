// Static record: the task chain; member names are the record-set JSON names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/Enums.h"

namespace game {

struct TaskData {
    int id = 0;
    std::string describe;
    TaskType type = TaskType::UnlockDecoration;
    std::string target;
    Currency currency = Currency::Coin;
    int currencyNum = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TaskData, id, describe, type, target, currency, currencyNum)

}  // namespace game
