// The reporter every build carries: each event becomes one JSON line in events.jsonl in the player's profile
// folder, so designers and testers can read what a session did. Runs without a profile keep only the
// recent names in memory.
#pragma once
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/platform/analytics/SDK_GA_Base.h"

namespace game {

class SDK_GA_EventLog : public SDK_GA_Base {
public:
    static constexpr const char* kFileName = "events.jsonl";
    static constexpr size_t kRecent = 200;
    // The manager's slot the game plugs it into at start.
    static constexpr int kSlot = 4;

    // Puts a fresh reporter into kSlot (once at program start; tests that emptied the slot call it again).
    static void Install();
    // The names of the last events any reporter of this kind wrote, oldest first (at most kRecent).
    static const std::deque<std::string>& Recent();
    static void ClearRecent();
    // events.jsonl in the current store's profile folder; none for a store kept in memory.
    static std::optional<std::filesystem::path> FilePath();

    void OnMissionBegin(const std::string& missionId) override;
    void OnMissionCompleted(const std::string& missionId) override;
    void OnMissionFailed(const std::string& missionId, const std::string& cause) override;
    void OnUse(const std::string& itemId, int itemNumber) override;
    void OnCustomEvent(Custom_Event actionId, const std::map<std::string, std::string>& parameters) override;
    void OnCustomEvent(Custom_Event actionId, const std::vector<std::string>& parameters) override;

private:
    void Write(const std::string& kind, const std::string& name, const std::string& paramsJson);
};

}  // namespace game
