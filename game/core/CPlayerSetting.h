// The player's device settings and login counters, stored as the text "PS": the record's JSON, "#", the last login.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"

namespace game {

struct CPlayerSetting {
    bool bMuteMusic = false;
    bool bMuteSound = false;
    bool bVibrate = true;
    std::string sName = "Player";
    std::int32_t iRoleIconIndex = 0;
    std::int32_t iWatchVideoADCount = 0;
    std::int32_t iContinuousLogin = 0;
    std::int32_t iCumulativeLogin = 0;
    std::int32_t iCumScore = 0;
    std::int32_t iCumPlayCount = 0;
    engine::DateTime lastLoginTime = engine::DateTime::MinValue();

    static constexpr const char* kKey = "PS";

    // The stored text of the record.
    std::string Encode() const;
    // Reads a stored text over `into`: the JSON part replaces the fields it names, a date part (when present
    // and readable) the last login. A JSON part that does not parse leaves the record as it was and logs.
    static void Decode(const std::string& text, CPlayerSetting& into);
};

}  // namespace game
