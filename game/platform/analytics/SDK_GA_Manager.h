// The analytics manager: screens and the simulation hand it named events, and it forwards each one to every
// reporter plugged into its five slots. With every slot empty an event only reaches the log.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "game/platform/analytics/Custom_Event.h"
#include "game/platform/analytics/SDK_GA_Base.h"

namespace game {

class SDK_GA_Manager {
public:
    static constexpr int kSlots = 5;

    // Created on first use.
    static SDK_GA_Manager& Inst();

    // Puts a reporter into a slot (0..4), replacing and destroying whatever was there; nullptr empties it.
    void SetSdk(int slot, std::unique_ptr<SDK_GA_Base> sdk);
    SDK_GA_Base* GetSdk(int slot) const;

    // Starts / stops every plugged-in reporter.
    void Init();
    void OnDestroy();
    void OnMissionBegin(const std::string& missionId);
    void OnMissionCompleted(const std::string& missionId);
    void OnMissionFailed(const std::string& missionId, const std::string& cause);
    void OnUse(const std::string& itemId, int itemNumber);
    // The map form, for events with parameters. Every event of the catalogue without parameters travels in
    // the list form, so an empty map is sent as an empty list.
    void OnCustomEvent(Custom_Event actionId, const std::map<std::string, std::string>& parameters);
    // The "empty list" form used by events without parameters.
    void OnCustomEvent(Custom_Event actionId, const std::vector<std::string>& parameters = {});

    // A number written in decimal, left-padded with zeros to at least `digits` digits (event parameters).
    static std::string Pad(long long value, int digits);
    // The event named by its catalogue text ("SINGIN"); none for a name outside the catalogue.
    static std::optional<Custom_Event> EventOf(std::string_view name);

private:
    template <class F>
    void ForEach(const char* what, F&& f);

    std::array<std::unique_ptr<SDK_GA_Base>, kSlots> sdks;
};

}  // namespace game
