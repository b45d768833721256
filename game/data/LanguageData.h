// Static record: one language-table row; member names are the record-set JSON names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/data/Enums.h"

namespace game {

struct LanguageData {
    std::string key;
    std::string sChinese;
    std::string sEnglish;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LanguageData, key, sChinese, sEnglish)

}  // namespace game
