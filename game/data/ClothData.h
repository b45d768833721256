// Static record: staff outfits; member names are the record-set JSON names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/Enums.h"

namespace game {

struct ClothData {
    std::string id;
    std::string staffId;
    std::string icon;
    int service = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ClothData, id, staffId, icon, service)

}  // namespace game
