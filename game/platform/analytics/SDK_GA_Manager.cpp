// The analytics manager's slots and its guarded fan-out to the reporters.
#include "game/platform/analytics/SDK_GA_Manager.h"

#include <exception>

#include "engine/core/Log.h"

namespace game {

// Holds the event catalogue and passes each event to the reporters in the slots. The event methods
// wrap their call in a lambda, and ForEach runs it on the filled slots in ascending order,
// catching whatever a reporter throws. Custom events are logged before that, by their catalogue
// text. Plugging a reporter in neither starts it nor stops the one it replaces: that happens only
// through Init and OnDestroy, which act on the slots filled at that moment.
std::string_view CustomEventName(Custom_Event e) {
    // Indexed by the enum's numeric value, so order matters: 0 gives "GUIDE", 1 gives "SINGIN", 20
    // gives "Open_Panel". EventOf matches these exact texts, spelling included.
    static constexpr std::string_view names[] = {
        "GUIDE",         "SINGIN",       "Table_Acount",     "Table_Acount_Click", "Buy_Decoration",
        "Buy_Dish",      "Staff_Unlock", "Staff_Upgrade",    "Upgrade_Dish",       "Shop_Update",
        "Shop_Update_Ad", "Online",      "Online_Double",    "CurrencyMall_Buy",   "CurrencyMall_Get",
        "OffLine",       "OffLine_Double", "Moyu",           "Upgrade_Restaurant", "Task",
        "Open_Panel",
    };
    auto i = static_cast<int>(e);
    if (i < 0 || i >= static_cast<int>(std::size(names))) return {};
    return names[i];
}

SDK_GA_Manager& SDK_GA_Manager::Inst() {
    static SDK_GA_Manager self;
    return self;
}

// The manager takes ownership in every case: with a slot out of range the reporter passed in is
// simply destroyed.
void SDK_GA_Manager::SetSdk(int slot, std::unique_ptr<SDK_GA_Base> sdk) {
    if (slot < 0 || slot >= kSlots) return;
    sdks[slot] = std::move(sdk);
}

// The pointer is borrowed and dies when its slot is refilled. Null means an empty slot or one out
// of range.
SDK_GA_Base* SDK_GA_Manager::GetSdk(int slot) const {
    if (slot < 0 || slot >= kSlots) return nullptr;
    return sdks[slot].get();
}

// One reporter that throws must not keep the event from the others, nor stop the game.
template <class F>
void SDK_GA_Manager::ForEach(const char* what, F&& f) {
    for (auto& sdk : sdks) {
        if (!sdk) continue;
        try {
            // The reporter runs while its slot owns it, so it must not replace or empty its own
            // slot from inside the call. One that throws stays plugged in and gets the next event
            // too.
            f(*sdk);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("analytics reporter failed in ") + what + ": " + e.what());
        } catch (...) {
            engine::Log::Error(std::string("analytics reporter failed in ") + what);
        }
    }
}

void SDK_GA_Manager::Init() {
    ForEach("Init", [](SDK_GA_Base& s) { s.Init(); });
}
void SDK_GA_Manager::OnDestroy() {
    ForEach("OnDestroy", [](SDK_GA_Base& s) { s.OnDestroy(); });
}

std::optional<Custom_Event> SDK_GA_Manager::EventOf(std::string_view name) {
    // Open_Panel is the upper bound, so an event numbered after it would not be found until this
    // limit moves.
    for (int i = 0; i <= static_cast<int>(Custom_Event::Open_Panel); ++i)
        if (CustomEventName(static_cast<Custom_Event>(i)) == name) return static_cast<Custom_Event>(i);
    return std::nullopt;
}

void SDK_GA_Manager::OnMissionBegin(const std::string& missionId) {
    ForEach("OnMissionBegin", [&](SDK_GA_Base& s) { s.OnMissionBegin(missionId); });
}
void SDK_GA_Manager::OnMissionCompleted(const std::string& missionId) {
    ForEach("OnMissionCompleted", [&](SDK_GA_Base& s) { s.OnMissionCompleted(missionId); });
}
void SDK_GA_Manager::OnMissionFailed(const std::string& missionId, const std::string& cause) {
    ForEach("OnMissionFailed", [&](SDK_GA_Base& s) { s.OnMissionFailed(missionId, cause); });
}
void SDK_GA_Manager::OnUse(const std::string& itemId, int itemNumber) {
    ForEach("OnUse", [&](SDK_GA_Base& s) { s.OnUse(itemId, itemNumber); });
}

void SDK_GA_Manager::OnCustomEvent(Custom_Event actionId, const std::map<std::string, std::string>& parameters) {
    if (parameters.empty()) return OnCustomEvent(actionId, std::vector<std::string>{});
    engine::Log::Info("analytics event " + std::string(CustomEventName(actionId)));
    ForEach("OnCustomEvent", [&](SDK_GA_Base& s) { s.OnCustomEvent(actionId, parameters); });
}

void SDK_GA_Manager::OnCustomEvent(Custom_Event actionId, const std::vector<std::string>& parameters) {
    engine::Log::Info("analytics event " + std::string(CustomEventName(actionId)));
    ForEach("OnCustomEvent", [&](SDK_GA_Base& s) { s.OnCustomEvent(actionId, parameters); });
}

std::string SDK_GA_Manager::Pad(long long value, int digits) {
    bool negative = value < 0;
    // Adding 1 before negating keeps the smallest long long in range: -9223372036854775808 becomes
    // 9223372036854775807, and the unsigned 1 restores the last step.
    std::string s = std::to_string(negative ? -(value + 1) + 1ULL : static_cast<unsigned long long>(value));
    // The width counts digits without the sign, which is added afterwards: (-7, 3) gives "-007",
    // while (1234, 3) stays "1234".
    if (static_cast<int>(s.size()) < digits) s.insert(0, digits - s.size(), '0');
    return negative ? "-" + s : s;
}

}  // namespace game
