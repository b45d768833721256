// Glyph warm-up at start: the texts come from the language table and the baked record sets.
#include "game/core/GlyphWarmup.h"

#include <algorithm>
#include <chrono>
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

// Code points below 0x20 are control characters such as line breaks, so only the space and what
// lies above it are kept; the set drops repeats.
void AddText(const std::string& text, std::set<char32_t>& out) {
    for (char32_t cp : engine::DecodeUtf8(text))
        if (cp >= 0x20) out.insert(cp);
}

// Recurses to any depth and collects string values. Looping over an object visits its values, so
// keys add nothing, and numbers, booleans and nulls match neither branch.
void AddStrings(const engine::Json& j, std::set<char32_t>& out) {
    if (j.is_string()) {
        AddText(j.get<std::string>(), out);
    } else if (j.is_array() || j.is_object()) {
        for (const auto& e : j) AddStrings(e, out);
    }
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
    // A record set for which LoadJson returns nothing is passed over and costs only its own
    // characters.
    for (const char* table : kTables)
        if (auto j = engine::Resources::LoadJson("Data/" + lang + "/" + table)) AddStrings(*j, chars);
    return engine::EncodeUtf8(std::u32string(chars.begin(), chars.end()));
}

size_t GlyphWarmup::Run() {
    std::string chars = CollectCharacters();
    engine::Text::Warm(chars, CommonSizes());
    size_t count = engine::DecodeUtf8(chars).size();
    engine::Log::Infof("warmed {} characters at {} font sizes", count, CommonSizes().size());
    return count;
}

void GlyphWarmup::Start() {
    // Kept as UTF-32 so that Step can cut slices by index without splitting a multi-byte sequence.
    // Starting again replaces a queue that is not finished.
    pending_ = engine::DecodeUtf8(CollectCharacters());
    next_ = 0;
}

// Resumes at next_. The clock is read before each slice, so a call may overrun its budget by one
// slice, and a budget of 0 warms nothing yet still returns true while characters are left.
bool GlyphWarmup::Step(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
    constexpr size_t kSlice = 4;  // characters between two looks at the clock
    while (next_ < pending_.size() && Clock::now() < until) {
        // The last slice may be shorter: 10 characters go as 4, 4 and 2.
        size_t n = std::min(kSlice, pending_.size() - next_);
        engine::Text::Warm(engine::EncodeUtf8(pending_.substr(next_, n)), CommonSizes());
        next_ += n;
    }
    if (next_ < pending_.size()) return true;
    // The queue is emptied right after this, so the line is logged once per Start and a later Step
    // just returns false.
    if (!pending_.empty()) engine::Log::Infof("warmed {} characters at {} font sizes", pending_.size(), CommonSizes().size());
    pending_.clear();
    next_ = 0;
    return false;
}

}  // namespace game
