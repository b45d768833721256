// Offline earnings: the coins earned since the last heartbeat, offered in the offline window, and the
// timed rewards pushed back by the same gap.
#pragma once
#include <cstdint>
#include <functional>

namespace game {

class OfflineAward {
public:
    // What the count reads from the restaurant.
    struct Inputs {
        int level = 0;          // restaurant level index, 0 for the first level
        int offlineHours = 0;   // the level's most hours that are paid
        float bonus = 0;        // the UpOfflineEarning bonus as a fraction (0.15 = +15 %)
    };

    // Minutes of absence clamped to 0 .. offlineHours * 60.
    static std::int64_t ClampMinutes(std::int64_t minutes, int offlineHours);
    // (level + 2)^3 coins a minute times (1 + bonus), in single precision, truncated to a whole amount.
    // Held inside the 32-bit range the wallet takes.
    static std::int32_t Amount(int level, std::int64_t minutes, float bonus);
    // The restaurant's values now: the level and its hours (restaurant level), the bonus (orders). Set by
    // the home installer; unset, the first level with no paid hours.
    static inline std::function<Inputs()> inputs;
    static Inputs CurrentInputs() { return inputs ? inputs() : Inputs{}; }

    // The whole count: called at start-up and on resume (ScriptMain::CountOfflineAward).
    static void Count();
};

}  // namespace game
