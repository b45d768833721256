// Language choice and the key -> text table of that language.
#include "game/data/LanguageManager.h"

#include "engine/core/Log.h"
#include "game/data/LocalDataBase.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"

namespace game {

void LanguageManager::Choose() {
    if (chosen) return;
    isChinese = SPrefStore::GetBool(PrefKeys::language, sceneLanguage == Language::Chinese);
    sLanguage = isChinese ? Language::Chinese : Language::English;
    chosen = true;
    engine::Log::Infof("language: {}", isChinese ? "Chinese" : "English");
}

void LanguageManager::Init() {
    if (hasInit) return;
    Choose();
    LocalLanguage table;
    table.Load(RecordSets::kLanguagePath);
    languageDic.clear();
    for (const LanguageData& row : table.data) {
        auto [it, added] = languageDic.emplace(row.key, isChinese ? row.sChinese : row.sEnglish);
        if (!added) {
            // The bake refuses such a table; if one slips through, the load stops at the repeated key.
            engine::Log::Errorf("language key occurs twice -> {}", row.key);
            break;
        }
    }
    hasInit = true;
}

std::string LanguageManager::GetLanguage(std::string_view key) {
    if (!hasInit) {
        try {
            Init();
        } catch (const std::exception& e) {
            engine::Log::Errorf("language table cannot be loaded: {}", e.what());
            hasInit = true;  // say it once, not on every lookup
        }
    }
    auto it = languageDic.find(std::string(key));
    if (it != languageDic.end()) return it->second;
    engine::Log::Errorf("language key not exist -> {}", key);
    return {};
}

bool LanguageManager::IsChinese() {
    Choose();
    return isChinese;
}

void LanguageManager::SetIsChinese(bool chinese) { SPrefStore::SetBool(PrefKeys::language, chinese); }

void LanguageManager::Reset() {
    isChinese = true;
    sLanguage = Language::Chinese;
    languageDic.clear();
    hasInit = false;
    chosen = false;
    sceneLanguage = Language::Chinese;
}

}  // namespace game
