// The start-up glyph warm-up sees the language table's and the record sets' texts.
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/resources/Resources.h"
#include "game/core/GlyphWarmup.h"
#include "game/data/LanguageManager.h"

// Loads the language table from the real resource folder, collects the warm-up characters and
// checks that they cover sample texts without repeats.
TEST(GlyphWarmup, CollectsLanguageAndRecordTextsOnce) {
    auto oldRoot = engine::Resources::Root();
    engine::Resources::SetRoot(LK_RES_DIR);
    game::LanguageManager::Reset();
    game::LanguageManager::SetSceneLanguage(game::Language::Chinese);
    game::LanguageManager::Init();
    std::u32string chars = engine::DecodeUtf8(game::GlyphWarmup::CollectCharacters());

    auto dishes = engine::Resources::LoadJson("Data/CH/Dish");
    ASSERT_TRUE(dishes && !dishes->empty());
    // One text from each source: the first dish's name and one language entry, so losing either
    // source shows up here.
    std::string samples = (*dishes)[0]["name"].get<std::string>() + game::LanguageManager::GetLanguage("lpbgl");
    for (char32_t cp : engine::DecodeUtf8(samples))
        EXPECT_NE(chars.find(cp), std::u32string::npos) << "missing U+" << std::hex << static_cast<int>(cp);
    // Sorting a copy puts equal characters side by side, where adjacent_find can see them.
    std::u32string sorted = chars;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a character is listed twice";

    game::LanguageManager::Reset();
    engine::Resources::SetRoot(oldRoot);
}
