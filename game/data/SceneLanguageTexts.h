// The scene's fixed bilingual texts and pictures, chosen by the scene's own language setting.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace engine {
class TemplateContext;
}

namespace game {

enum class LanguageType : int { Chinese = 0, English = 1 };

class SceneLanguageTexts {
public:
    struct LanguageText {
        std::string key;
        std::string chi;
        std::string eng;
        std::vector<std::function<void(const std::string&)>> texts;  // the text elements to fill
    };
    struct LanguageImg {
        std::string key;
        std::string chiSpriteName;
        std::string engSpriteName;
        std::function<void(const std::string& spriteName)> image;
    };

    std::vector<LanguageText> languageTexts;
    std::vector<LanguageImg> languageImgs;
    LanguageType langType = LanguageType::Chinese;

    virtual ~SceneLanguageTexts() = default;

    // Reads the scene settings "langType" (0/1 or "Chinese"/"English"), "languageTexts" ([{"key", "chi", "eng",
    // "texts": [object paths]}]) and "languageImgs" ([{"key", "chiSpriteName", "engSpriteName", "image": path}]);
    // the paths name objects carrying an engine::Text or engine::Image.
    void ReadLanguageSettings(const engine::Json& fields, engine::TemplateContext& ctx);

    // Fills every listed text and image once, when the scene registers.
    void ApplyLanguage();
    // The fixed text for `key` in langType; the key itself (with an error line) when there is none.
    std::string text(std::string_view key) const;
};

}  // namespace game
