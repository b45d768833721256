// The "PS" text form of the player settings.
#include "game/core/CPlayerSetting.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace game {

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
    std::string jsonPart = hash == std::string::npos ? text : text.substr(0, hash);
    engine::Json j = engine::Json::parse(jsonPart, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Warningf("stored player settings do not parse; keeping the defaults: {}", jsonPart);
        return;
    }
    CPlayerSetting read = into;
    try {
        read.bMuteMusic = j.value("bMuteMusic", read.bMuteMusic);
        read.bMuteSound = j.value("bMuteSound", read.bMuteSound);
        read.bVibrate = j.value("bVibrate", read.bVibrate);
        read.sName = j.value("sName", read.sName);
        read.iRoleIconIndex = j.value("iRoleIconIndex", read.iRoleIconIndex);
        read.iWatchVideoADCount = j.value("iWatchVideoADCount", read.iWatchVideoADCount);
        read.iContinuousLogin = j.value("iContinuousLogin", read.iContinuousLogin);
        read.iCumulativeLogin = j.value("iCumulativeLogin", read.iCumulativeLogin);
        read.iCumScore = j.value("iCumScore", read.iCumScore);
        read.iCumPlayCount = j.value("iCumPlayCount", read.iCumPlayCount);
    } catch (const std::exception& e) {
        engine::Log::Warningf("stored player settings have a field of the wrong kind ({}); keeping the defaults",
                              e.what());
        return;
    }
    if (hash != std::string::npos) {
        if (auto when = engine::DateTime::Parse(text.substr(hash + 1)))
            read.lastLoginTime = *when;
        else
            engine::Log::Warningf("stored last login '{}' does not parse", text.substr(hash + 1));
    }
    into = read;
}

}  // namespace game
