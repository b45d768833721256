// Reading the desktop host's answers from JSON, field by field, with a logged default for each bad one.
#include "engine/platform/HostConfig.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Turns a JSON file into a HostConfig that is usable whatever the input. Load checks the size,
// reads and parses the file, then hands the result to FromJson, which starts from the struct's
// defaults and overwrites a field only after checking its type. An absent key keeps the default
// silently, while a wrong one is reported here and skipped, so one bad field does not cost the
// others. Log lines name the source and the field but not the rejected value.
void BadField(const std::string& source, const std::string& field, const char* want) {
    Log::Errorf("host config {}: \"{}\" must be {}; using the default", source, field, want);
}

void ReadText(const Json& j, const char* key, std::string& out, const std::string& source) {
    // The JSON is const, and operator[] on a const object must not be given a missing key, so each
    // lookup follows a contains check.
    if (!j.contains(key)) return;
    if (j[key].is_string()) out = j[key].get<std::string>();
    else BadField(source, key, "a text");
}

void ReadSlots(const Json& ids, const char* key, std::array<std::string, 2>& out, const std::string& source) {
    if (!ids.contains(key)) return;
    const Json& v = ids[key];
    std::string field = std::string("deviceIds.") + key;
    if (v.is_string()) {
        // A single text is slot 0 and empties slot 1.
        out = {v.get<std::string>(), ""};
    } else if (v.is_array() && v.size() <= 2 && std::all_of(v.begin(), v.end(), [](const Json& e) {
                   return e.is_string();
               })) {
        for (size_t i = 0; i < v.size(); ++i) out[i] = v[i].get<std::string>();
    } else {
        BadField(source, field, "a text or a list of up to two texts");
    }
}

}  // namespace

HostConfig HostConfig::FromJson(const Json& j, const std::string& source) {
    HostConfig c;
    if (!j.is_object()) {
        Log::Errorf("host config {}: not a JSON object; using the defaults", source);
        return c;
    }
    ReadText(j, "mainChannel", c.mainChannel, source);
    ReadText(j, "channel", c.channel, source);
    ReadText(j, "appVersion", c.appVersion, source);
    ReadText(j, "deviceUniqueId", c.deviceUniqueId, source);
    if (j.contains("versions")) {
        if (j["versions"].is_string()) {
            c.versions = j["versions"].get<std::string>();
            // Tells an empty version list from an absent one: "" is still pushed to the bridge, a
            // missing key is not.
            c.hasVersions = true;
        } else {
            BadField(source, "versions", "a text");
        }
    }
    if (j.contains("remote")) {
        if (j["remote"].is_object()) {
            // Switches travel as texts on the phone too: a JSON true is not the text "true".
            for (auto& [key, value] : j["remote"].items()) {
                if (value.is_string()) c.remote[key] = value.get<std::string>();
                else BadField(source, "remote." + key, "a text");
            }
        } else {
            BadField(source, "remote", "an object of texts");
        }
    }
    if (j.contains("settings")) {
        if (j["settings"].is_object()) {
            for (auto& [key, value] : j["settings"].items()) {
                // A bad entry is left out of the map and the rest are kept. Only its key is
                // logged, since settings may hold secrets.
                if (value.is_string()) c.settings[key] = value.get<std::string>();
                else BadField(source, "settings." + key, "a text");
            }
        } else {
            BadField(source, "settings", "an object of texts");
        }
    }
    if (j.contains("deviceIds")) {
        const Json& ids = j["deviceIds"];
        if (ids.is_object()) {
            ReadSlots(ids, "imei", c.imei, source);
            ReadSlots(ids, "meid", c.meid, source);
            if (ids.contains("oaid")) {
                if (ids["oaid"].is_string()) c.oaid = ids["oaid"].get<std::string>();
                else BadField(source, "deviceIds.oaid", "a text");
            }
        } else {
            BadField(source, "deviceIds", "an object");
        }
    }
    if (j.contains("sdkLevel")) {
        // Refuses 28.0 and "28" as well; the value must be written as a JSON integer.
        if (j["sdkLevel"].is_number_integer()) c.sdkLevel = j["sdkLevel"].get<int>();
        else BadField(source, "sdkLevel", "a whole number");
    }
    // Each key is paired with a pointer to its field, so both heights share one range check. 0 and
    // 960 are accepted; -1 or 961 leaves the default of 0.
    for (auto [key, out] : {std::pair{"cutoutHeight", &c.cutoutHeight}, std::pair{"homeBarHeight", &c.homeBarHeight}}) {
        if (!j.contains(key)) continue;
        if (j[key].is_number_integer() && j[key].get<int>() >= 0 && j[key].get<int>() <= 960) *out = j[key].get<int>();
        else BadField(source, key, "a whole number from 0 to 960");
    }
    if (j.contains("phonePermission")) {
        if (j["phonePermission"].is_boolean()) c.phonePermission = j["phonePermission"].get<bool>();
        else BadField(source, "phonePermission", "true or false");
    }
    return c;
}

HostConfig HostConfig::Load(const std::filesystem::path& file) {
    // The host config is a few dozen values; a huge file is the wrong file and is not read into memory.
    std::error_code ec;
    // The error_code overload does not throw. If the size cannot be read, the check is passed over
    // and opening the file decides. The limit is 1048576 bytes, and a file of exactly that size is
    // still read.
    if (auto size = std::filesystem::file_size(file, ec); !ec && size > (1u << 20)) {
        Log::Errorf("host config {}: larger than 1 MB; using the defaults", file.string());
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Errorf("host config {}: cannot read the file; using the defaults", file.string());
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    Json j;
    // A parse error ends here as a log line and default values, so a typo in the file does not
    // stop the start.
    try {
        j = ParseJsonWithComments(text.str());
    } catch (const std::exception& e) {
        Log::Errorf("host config {}: not valid JSON ({}); using the defaults", file.string(), Log::Clip(e.what()));
        return {};
    }
    // The path serves as the source name in each field's error message.
    return FromJson(j, file.string());
}

}  // namespace engine
