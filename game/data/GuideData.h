// One tutorial: its id and its steps.
#pragma once
#include <string>
#include <vector>

#include "game/data/GuideItem.h"

namespace game {

struct GuideData {
    std::string id;
    std::vector<GuideItem> items;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GuideData, id, items)

}  // namespace game
