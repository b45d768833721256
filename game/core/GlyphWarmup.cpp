// Glyph warm-up at start: the texts come from the language table and the baked record sets.
#include "game/core/GlyphWarmup.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageManager.h"

namespace game {
namespace {

// Record sets whose texts reach the screen (names, descriptions, labels).
const char* const kTables[] = {"Restaurant", "Dish", "DecorationPart", "Decoration", "Staff", "Cloth",
                               "Guest",      "Task", "PayAward",       "SignIn",     "Crop"};

void AddText(const std::string& text, std::set<char32_t>& out) {
    for (char32_t cp : engine::DecodeUtf8(text))
        if (cp >= 0x20) out.insert(cp);
}

void AddStrings(const engine::Json& j, std::set<char32_t>& out) {
    if (j.is_string()) {
        AddText(j.get<std::string>(), out);
    } else if (j.is_array() || j.is_object()) {
        for (const auto& e : j) AddStrings(e, out);
    }
}

std::string EncodeUtf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

}  // namespace

const std::vector<int>& GlyphWarmup::CommonSizes() {
    static const std::vector<int> sizes = {32, 36, 40, 42, 48};
    return sizes;
}

std::string GlyphWarmup::CollectCharacters() {
    std::set<char32_t> chars;
    for (const auto& [key, text] : LanguageManager::languageDic) AddText(text, chars);
    const std::string lang = LanguageManager::IsChinese() ? "CH" : "EN";
    for (const char* table : kTables)
        if (auto j = engine::Resources::LoadJson("Data/" + lang + "/" + table)) AddStrings(*j, chars);
    std::string out;
    for (char32_t cp : chars) out += EncodeUtf8(cp);
    return out;
}

size_t GlyphWarmup::Run() {
    std::string chars = CollectCharacters();
    engine::Text::Warm(chars, CommonSizes());
    size_t count = engine::DecodeUtf8(chars).size();
    engine::Log::Infof("warmed {} characters at {} font sizes", count, CommonSizes().size());
    return count;
}

}  // namespace game
