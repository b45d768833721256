// Fills the text or picture of its object from the language table when the object starts.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace game {

enum class LanguageCompomentType : int { Text = 0, Image = 1, TextMesh = 2 };

class LanguageCompoment : public engine::Behaviour {
public:
    LanguageCompomentType compomentType = LanguageCompomentType::Text;
    std::string languageKey;
    float fontScale = 1;

    // How the component reaches the text or image on its object: by default the object's engine::Text or
    // engine::Image; tests and other widgets may install their own.
    struct TextTarget {
        std::function<int()> fontSize;
        std::function<void(int)> setFontSize;
        std::function<void(const std::string&)> setText;
    };
    struct ImageTarget {
        std::function<void(const std::string& spriteName)> setSpriteNativeSize;
    };
    static inline std::function<std::optional<TextTarget>(engine::GameObject&)> findText;
    static inline std::function<std::optional<ImageTarget>(engine::GameObject&)> findImage;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
    // What Start does: text (English sizes scaled by fontScale) or sprite in the current language.
    void Apply();

protected:
    void Start() override { Apply(); }
};

}  // namespace game
