// A reporter plugged into one of the analytics manager's slots; it turns events into calls of some service.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/platform/analytics/Custom_Event.h"

namespace game {

class SDK_GA_Base {
public:
    virtual ~SDK_GA_Base() = default;
    virtual void Init() {}
    virtual void OnDestroy() {}
    virtual void OnMissionBegin(const std::string& /*missionId*/) {}
    virtual void OnMissionCompleted(const std::string& /*missionId*/) {}
    virtual void OnMissionFailed(const std::string& /*missionId*/, const std::string& /*cause*/) {}
    virtual void OnUse(const std::string& /*itemId*/, int /*itemNumber*/) {}
    virtual void OnCustomEvent(Custom_Event /*actionId*/, const std::map<std::string, std::string>& /*parameters*/) {}
    virtual void OnCustomEvent(Custom_Event /*actionId*/, const std::vector<std::string>& /*parameters*/) {}
};

}  // namespace game
