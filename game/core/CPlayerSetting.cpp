// The "PS" text form of the player settings.
#include "game/core/CPlayerSetting.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/data/RecordNumber.h"

namespace game {

// Turns the settings record into one text and back: a JSON object, a '#', then the last login
// time. Both directions spell the keys out separately, so a key changed on one side only is
// skipped on reading and its field keeps the old value. Reading is all or nothing for the JSON
// part, while an unreadable date costs only the date.
std::string CPlayerSetting::Encode() const {
    // Field order is the stored order; ordered_json keeps it.
    nlohmann::ordered_json j;
    j["bMuteMusic"] = bMuteMusic;
    j["bMuteSound"] = bMuteSound;
    j["bVibrate"] = bVibrate;
    j["sName"] = sName;
    j["iRoleIconIndex"] = iRoleIconIndex;
    j["iWatchVideoADCount"] = iWatchVideoADCount;
    j["iContinuousLogin"] = iContinuousLogin;
    j["iCumulativeLogin"] = iCumulativeLogin;
    j["iCumScore"] = iCumScore;
    j["iCumPlayCount"] = iCumPlayCount;
    return j.dump() + "#" + lastLoginTime.ToString();
}

void CPlayerSetting::Decode(const std::string& text, CPlayerSetting& into) {
    // The date never holds a '#', the name might: split at the last one.
    size_t hash = text.rfind('#');
    // With no '#', the whole text is taken as JSON and the last login stays as it was.
    std::string jsonPart = hash == std::string::npos ? text : text.substr(0, hash);
    engine::Json j = engine::ParseJsonOrDiscard(jsonPart);
    // Valid JSON that is not an object, such as 5 or [], is turned away too, since the lookups
    // below go by key.
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Warningf("stored player settings do not parse; keeping the defaults: {}",
                              engine::Log::Clip(jsonPart));
        return;
    }
    // Fields are read into a copy, so a good bMuteMusic followed by a bad iCumScore changes
    // neither in the caller's record. Starting from its values lets absent keys keep them.
    CPlayerSetting read = into;
    bool bad = false;
    auto flag = [&](const char* key, bool& field) {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (it->is_boolean()) field = it->get<bool>();
        else bad = true;
    };
    // Numbers are range-checked before they become ints: 1e300 or 2^40 in a stored record must not turn into
    // some other number.
    auto number = [&](const char* key, std::int32_t& field) {
        // An absent key must leave before Find, whose empty result counts as bad and would reject
        // the whole record.
        if (!j.contains(key)) return;
        if (auto v = RecordNumber::Find(j, key, INT32_MIN, INT32_MAX, "PS")) field = static_cast<std::int32_t>(*v);
        else bad = true;
    };
    flag("bMuteMusic", read.bMuteMusic);
    flag("bMuteSound", read.bMuteSound);
    flag("bVibrate", read.bVibrate);
    if (auto it = j.find("sName"); it != j.end()) {
        if (it->is_string()) read.sName = it->get<std::string>();
        else bad = true;
    }
    number("iRoleIconIndex", read.iRoleIconIndex);
    number("iWatchVideoADCount", read.iWatchVideoADCount);
    number("iContinuousLogin", read.iContinuousLogin);
    number("iCumulativeLogin", read.iCumulativeLogin);
    number("iCumScore", read.iCumScore);
    number("iCumPlayCount", read.iCumPlayCount);
    if (bad) {
        engine::Log::Warningf("stored player settings have a field of the wrong kind or out of range; keeping "
                              "the defaults: {}", engine::Log::Clip(jsonPart));
        return;
    }
    if (hash != std::string::npos) {
        if (auto when = engine::DateTime::Parse(text.substr(hash + 1)))
            read.lastLoginTime = *when;
        else
            engine::Log::Warningf("stored last login '{}' does not parse", engine::Log::Clip(text.substr(hash + 1)));
    }
    // The only write to the caller's record; both early returns leave it untouched.
    into = read;
}

}  // namespace game
