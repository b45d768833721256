// Plugs analytics into the game: the events.jsonl reporter into its slot, and the start-up seams
// reportEvent (events named by text) and initAdAttribution (the channel reporter).
#pragma once
#include <string>

namespace game {

class AnalyticsSetup {
public:
    // Done once at program start; tests that cleared the hooks or the slot call it again.
    static void Install();
    // The start-up seam's form: an event by its catalogue name, without parameters.
    static void ReportEvent(const std::string& name);
    // Ad attribution: the channel reporter is made (it reads the device id and its settings).
    static void InitAdAttribution();
};

}  // namespace game
