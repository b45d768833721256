// Static record: sign-in rewards (id is the row position); member names are the record-set JSON names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/Enums.h"

namespace game {

struct SignInData {
    int id = 0;
    std::string type;
    int num = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SignInData, id, type, num)

}  // namespace game
