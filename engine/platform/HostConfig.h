// What the desktop host answers, read from the JSON file given with --host-config (format in
// docs/platform.md). A missing or broken file, or a field of the wrong type, is logged and gets the default.
#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Json.h"

namespace engine {

struct HostConfig {
    std::string mainChannel = "desktop";
    std::string channel = "desktop";
    // Remote switches and values by key ("ad_switch", "verify_skip_on", "zimbo_kouling", ...), as texts.
    std::map<std::string, std::string> remote;
    // The remotely configured version list, pushed as SetVerifyVersion when present.
    std::string versions;
    bool hasVersions = false;
    // Telephony ids for slots 0 and 1, and the OAID.
    std::array<std::string, 2> imei;
    std::array<std::string, 2> meid;
    std::string oaid;
    int sdkLevel = 28;
    bool phonePermission = true;
    std::string deviceUniqueId = "desktop-device";
    std::string appVersion;  // empty: the game's own version name
    // Safe area in canvas units (1080 x 1920 reference): the cutout at the top, the home-button bar below.
    int cutoutHeight = 0;
    int homeBarHeight = 0;
    // Build settings by name, e.g. "kpxAppKey" (secrets: never logged).
    std::map<std::string, std::string> settings;

    static HostConfig FromJson(const Json& json, const std::string& source);
    // Reads the file; on any trouble logs an error naming the file and returns the defaults.
    static HostConfig Load(const std::filesystem::path& file);
};

}  // namespace engine
