// Encodings of the persisted values: bools as 1/0, longs and date-times as decimal text, arrays joined by one char.
#include "game/data/SPrefStore.h"

#include <memory>

#include "game/data/NumberText.h"

namespace game {
namespace {

// Encodes typed values for the preference store and decodes them again, with numbers, ticks and
// arrays kept as text and flags as integers. Readers test HasKey first: an absent key gives the
// caller's default or, in the GetLong and GetDateTime forms without one, throws PrefFormatError. A
// stored long or date-time that does not parse is logged and replaced by the default. An array
// must be read with the same split character it was written with.
std::optional<engine::DateTime> ParseTicks(std::string_view text) {
    auto ticks = NumberText::ParseInt64(text);
    // Ticks outside the DateTime range count as unparsable, so the caller falls back to its
    // default instead of building an impossible date.
    if (!ticks || *ticks < engine::DateTime::kMinTicks || *ticks > engine::DateTime::kMaxTicks) return std::nullopt;
    return engine::DateTime(*ticks);
}

}  // namespace

engine::Prefs& SPrefStore::Store() {
    // The open store is looked up on each call, so one opened later takes over at once; values
    // already written to the fallback are not carried across.
    if (engine::Prefs* prefs = engine::Prefs::Current()) return *prefs;
    // Static, so the whole run shares one in-memory store and the error is logged once.
    static std::unique_ptr<engine::Prefs> fallback;
    if (!fallback) {
        engine::Log::Error("no preference store is open; progress of this run will not be kept");
        fallback = engine::Prefs::OpenInMemory();
    }
    return *fallback;
}

std::vector<std::string> SPrefStore::Split(std::string_view text, char split) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        // Empty pieces are kept and there is always at least one: "a,,b" gives "a", "", "b", and
        // "a," gives "a", "".
        size_t at = text.find(split, start);
        pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return pieces;
}

bool SPrefStore::GetBool(std::string_view key, bool defaultValue) {
    if (!HasKey(key)) return defaultValue;
    // Only 1 counts as true; a stored 2 reads as false.
    return GetInt(key) == 1;
}

void SPrefStore::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

// Throws only for an absent key. Stored text that does not parse still gives 0 with a warning,
// through the overload below.
std::int64_t SPrefStore::GetLong(std::string_view key) {
    if (!HasKey(key)) throw PrefFormatError("no stored number under the key '" + std::string(key) + "'");
    return GetLong(key, 0);
}

std::int64_t SPrefStore::GetLong(std::string_view key, std::int64_t defaultValue) {
    if (!HasKey(key)) return defaultValue;
    std::string text = GetString(key);
    if (auto value = NumberText::ParseInt64(text)) return *value;
    engine::Log::Warningf("stored number '{}' under '{}' does not parse; using {}", engine::Log::Clip(text), key, defaultValue);
    return defaultValue;
}

void SPrefStore::SetLong(std::string_view key, std::int64_t value) { SetString(key, NumberText::ToString(value)); }

// As with GetLong, only absence throws; unparsable ticks give the minimum date.
engine::DateTime SPrefStore::GetDateTime(std::string_view key) {
    if (!HasKey(key)) throw PrefFormatError("no stored date-time under the key '" + std::string(key) + "'");
    return GetDateTime(key, engine::DateTime::MinValue());
}

engine::DateTime SPrefStore::GetDateTime(std::string_view key, engine::DateTime defaultValue) {
    if (!HasKey(key)) return defaultValue;
    std::string text = GetString(key);
    if (auto ticks = ParseTicks(text)) return *ticks;
    engine::Log::Warningf("stored date-time '{}' under '{}' does not parse; using the default", engine::Log::Clip(text), key);
    return defaultValue;
}

void SPrefStore::SetDateTime(std::string_view key, engine::DateTime value) {
    SetString(key, NumberText::ToString(value.Ticks()));
}

std::vector<std::string> SPrefStore::GetStringArray(std::string_view key, std::string_view defaultValue, char split) {
    if (!HasKey(key)) return Split(defaultValue, split);
    return Split(GetString(key), split);
}

// Elements are joined without escaping, so none may contain the split character: "a,b" joined with
// ',' would come back as two.
void SPrefStore::SetStringArray(std::string_view key, const std::vector<std::string>& value, char split) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (i) text += split;
        text += value[i];
    }
    SetString(key, text);
}

// Takes the numbers all or none: for a stored "1,x,3" the whole text is dropped and the default is
// parsed instead, and if that fails too the result is empty.
std::vector<std::int32_t> SPrefStore::GetIntArray(std::string_view key, std::string_view defaultValue, char split) {
    auto parse = [split](std::string_view text, std::vector<std::int32_t>& out) {
        // The second attempt reuses the same vector, which may still hold numbers read before the
        // bad piece.
        out.clear();
        if (text.empty()) return true;  // what SetIntArray writes for an empty array
        for (const std::string& piece : Split(text, split)) {
            auto value = NumberText::ParseInt32(piece);
            if (!value) return false;
            out.push_back(*value);
        }
        return true;
    };
    std::vector<std::int32_t> result;
    bool stored = HasKey(key);
    std::string text = stored ? GetString(key) : std::string(defaultValue);
    if (parse(text, result)) return result;
    // Without a stored value the text was already the default, so parsing it again would be
    // pointless.
    if (stored) {
        engine::Log::Warningf("stored numbers '{}' under '{}' do not parse; using the default", engine::Log::Clip(text), key);
        if (parse(defaultValue, result)) return result;
    }
    engine::Log::Warningf("default numbers '{}' for '{}' do not parse; using none", defaultValue, key);
    return {};
}

void SPrefStore::SetIntArray(std::string_view key, const std::vector<std::int32_t>& value, char split) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (i) text += split;
        text += NumberText::ToString(static_cast<std::int64_t>(value[i]));
    }
    SetString(key, text);
}

std::vector<bool> SPrefStore::GetBoolArray(std::string_view key, const std::vector<bool>& defaultValue, char split) {
    if (!HasKey(key)) return defaultValue;
    // The key exists at this point, so the empty default passed on is not used.
    return GetBoolArray(key, std::string_view{}, split);
}

std::vector<bool> SPrefStore::GetBoolArray(std::string_view key, std::string_view defaultValue, char split) {
    std::vector<bool> result;
    // A piece is true only when it is exactly "1"; other text reads as false without a warning.
    for (const std::string& piece : GetStringArray(key, defaultValue, split)) result.push_back(piece == "1");
    return result;
}

void SPrefStore::SetBoolArray(std::string_view key, const std::vector<bool>& value, char split) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (i) text += split;
        text += value[i] ? '1' : '0';
    }
    SetString(key, text);
}

// Gives nullopt both for an absent key and for text that is not JSON. The value may be of any JSON
// kind, so the caller has to check its shape.
std::optional<engine::Json> SPrefStore::GetJson(std::string_view key) {
    if (!HasKey(key)) return std::nullopt;
    std::string text = GetString(key);
    engine::Json json = engine::ParseJsonOrDiscard(text);
    if (json.is_discarded()) {
        engine::Log::Warningf("stored record under '{}' is not JSON (or nests too deep); using the default", key);
        return std::nullopt;
    }
    return json;
}

}  // namespace game
