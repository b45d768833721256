// One tutorial step of a GuideData record set (authored as JSON, not read from a workbook).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Vec.h"

namespace game {

struct GuideItem {
    bool isGuided = false;
    bool isShowSkip = false;
    bool isShowHind = false;
    bool isShowTip = false;
    bool isForceGuide = false;
    std::vector<std::string> guidePathInHierarchy;
    std::string forcePathInHierarchy;
    std::string tipText;
    std::string popoText;
    bool isClick = false;
    bool isToNext = false;
    bool isAnim = false;
    int pos = 0;
    engine::Vec2 hindOffset;
};

// hindOffset is {"x": …, "y": …}; absent members keep their defaults.
void to_json(engine::Json& j, const GuideItem& item);
void from_json(const engine::Json& j, GuideItem& item);

}  // namespace game
