// The small feedback every purchase and upgrade gives: a vibration and an analytics event.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "game/core/ScriptMain.h"
#include "game/platform/analytics/SDK_GA_Manager.h"

namespace game::feedback {

inline void Vibrate(std::int64_t milliseconds = 100) {
    if (ScriptMain* main = ScriptMain::Inst()) main->Vibrate(milliseconds);
}

inline void Report(Custom_Event event, const std::map<std::string, std::string>& parameters) {
    SDK_GA_Manager::Inst().OnCustomEvent(event, parameters);
}
// An event without parameters goes in the list form.
inline void Report(Custom_Event event) { SDK_GA_Manager::Inst().OnCustomEvent(event); }

// The restaurant's level as events report it: at least two digits.
std::string LevelParam();

}  // namespace game::feedback
