// Fixed bilingual scene texts.
#include "game/data/GameScene.h"

#include "engine/core/Log.h"

namespace game {

// Pushes the texts and sprite names for the current langType into the scene through stored
// callbacks, skipping empty ones, and looks texts up by key in the same table. Changing langType
// alone refreshes nothing; ApplyLanguage has to run afterwards.
void GameScene::ApplyLanguage() {
    bool chinese = langType == LanguageType::Chinese;
    for (const LanguageText& t : languageTexts)
        for (const auto& fill : t.texts)
            if (fill) fill(chinese ? t.chi : t.eng);
    for (const LanguageImg& img : languageImgs)
        if (img.image) img.image(chinese ? img.chiSpriteName : img.engSpriteName);
}

std::string GameScene::text(std::string_view key) const {
    // The first entry with the key wins. A failed lookup logs an error and returns the key itself.
    for (const LanguageText& t : languageTexts) {
        if (t.key != key) continue;
        if (langType == LanguageType::Chinese) return t.chi;
        if (langType == LanguageType::English) return t.eng;
        engine::Log::Errorf("Key值:{} 没有找到对应的语言", key);
        return std::string(key);
    }
    engine::Log::Errorf("没有找到Key值:{}", key);
    return std::string(key);
}

}  // namespace game
