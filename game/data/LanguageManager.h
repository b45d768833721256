// The language chosen at start and the interface texts of that language, looked up by key.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/data/Enums.h"

namespace game {

class LanguageManager {
public:
    static inline bool isChinese = true;
    static inline Language sLanguage = Language::Chinese;
    static inline std::unordered_map<std::string, std::string> languageDic;
    static inline bool hasInit = false;

    // The scene's `language` switch: the choice of a fresh install. Set before Init.
    static void SetSceneLanguage(Language language) { sceneLanguage = language; }

    // Chooses the language (the stored flag wins over the scene's switch) and loads "Data/Language" once.
    static void Init();
    // The text of `key` in the current language; an unknown key logs an error and gives no text.
    static std::string GetLanguage(std::string_view key);
    // The name of the sprite stored under `key` (pictures that differ per language).
    static std::string GetSprite(std::string_view key) { return GetLanguage(key); }

    static bool IsChinese();
    // Stores the choice for the next start; nothing is reloaded in this run.
    static void SetIsChinese(bool chinese);

    // Forgets the choice and the table (tests; a new start).
    static void Reset();

private:
    static void Choose();
    static inline Language sceneLanguage = Language::Chinese;
    static inline bool chosen = false;
};

}  // namespace game
