// The game's persisted values: typed reads and writes with fixed text encodings over the engine's store.
#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace game {

// A long or date-time read without a default from an absent key; callers test for the key first.
class PrefFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SPrefStore {
public:
    // The engine's current store; when none is installed an in-memory one stands in (and says so).
    static engine::Prefs& Store();

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static bool DeleteAll() { return Store().DeleteAll(); }
    static bool DeleteKey(std::string_view key) { return Store().DeleteKey(key); }

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    // False when the file refused the write (the value is still held; see Prefs).
    static bool SetInt(std::string_view key, std::int32_t value) { return Store().SetInt(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static bool SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }

    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    static std::int64_t GetLong(std::string_view key);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    static void SetLong(std::string_view key, std::int64_t value);

    // Stored as the tick count in decimal, so a time reads back to the tick.
    static engine::DateTime GetDateTime(std::string_view key);
    static engine::DateTime GetDateTime(std::string_view key, engine::DateTime defaultValue);
    static void SetDateTime(std::string_view key, engine::DateTime value);

    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue, char split);
    static void SetStringArray(std::string_view key, const std::vector<std::string>& value, char split);
    static std::vector<std::int32_t> GetIntArray(std::string_view key, std::string_view defaultValue, char split);
    static void SetIntArray(std::string_view key, const std::vector<std::int32_t>& value, char split);
    static std::vector<bool> GetBoolArray(std::string_view key, const std::vector<bool>& defaultValue, char split);
    static std::vector<bool> GetBoolArray(std::string_view key, std::string_view defaultValue, char split);
    static void SetBoolArray(std::string_view key, const std::vector<bool>& value, char split);

    // Records as JSON; a stored text that is not the record's JSON yields the default, with a warning.
    static std::optional<engine::Json> GetJson(std::string_view key);
    static void SetJson(std::string_view key, const engine::Json& value) { SetString(key, value.dump()); }
    template <class T>
    static T GetRecord(std::string_view key, T defaultValue = T{}) {
        std::optional<engine::Json> json = GetJson(key);
        if (!json) return defaultValue;
        try {
            return json->get<T>();
        } catch (const std::exception& e) {
            engine::Log::Warningf("stored record '{}' does not fit its type ({}); using the default", key, e.what());
            return defaultValue;
        }
    }
    template <class T>
    static void SetRecord(std::string_view key, const T& value) {
        SetJson(key, engine::Json(value));
    }

    // The text split at every separator; an empty text gives one empty piece.
    static std::vector<std::string> Split(std::string_view text, char split);
};

}  // namespace game
