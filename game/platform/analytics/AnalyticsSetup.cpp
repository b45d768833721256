// Start-up wiring of the analytics manager.
#include "game/platform/analytics/AnalyticsSetup.h"

#include "engine/core/Log.h"
#include "game/core/StartupHooks.h"
#include "game/platform/analytics/SDK_GA_BRINDLE.h"
#include "game/platform/analytics/SDK_GA_EventLog.h"
#include "game/platform/analytics/SDK_GA_Manager.h"

namespace game {

// Connects the start-up hooks to the analytics manager. The constant at the end runs Install
// during static initialisation; Install fills the event-log slot only when it is empty and sets
// both hooks anew, so it can be repeated.
void AnalyticsSetup::Install() {
    if (!SDK_GA_Manager::Inst().GetSdk(SDK_GA_EventLog::kSlot)) SDK_GA_EventLog::Install();
    StartupHooks& h = StartupHooks::Get();
    h.reportEvent = [](const std::string& name) { ReportEvent(name); };
    h.initAdAttribution = [] { InitAdAttribution(); };
}

void AnalyticsSetup::ReportEvent(const std::string& name) {
    auto e = SDK_GA_Manager::EventOf(name);
    if (!e) {
        engine::Log::Warning("analytics: no event named " + name);
        return;
    }
    SDK_GA_Manager::Inst().OnCustomEvent(*e);
}

void AnalyticsSetup::InitAdAttribution() {
    // Inst() gives null when there is no current scene; the manager is initialised all the same.
    if (SDK_GA_BRINDLE* channel = SDK_GA_BRINDLE::Inst())
        engine::Log::Info("ad attribution: channel reporter ready (channel " + channel->channel + ")");
    SDK_GA_Manager::Inst().Init();
}

namespace {
// Nothing reads this constant; it exists so that its initialiser runs.
const bool installed = [] {
    AnalyticsSetup::Install();
    return true;
}();
}  // namespace

}  // namespace game
