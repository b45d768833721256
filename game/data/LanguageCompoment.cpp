// LanguageCompoment: language-table texts and pictures on scene objects.
#include "game/data/LanguageCompoment.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/LanguageManager.h"

namespace game {

LK_REGISTER_COMPONENT_AS(LanguageCompoment, "LanguageCompoment", LanguageCompoment);

void LanguageCompoment::Read(const engine::Json& fields, engine::TemplateContext&) {
    if (auto it = fields.find("compomentType"); it != fields.end()) {
        if (it->is_number_integer()) {
            compomentType = static_cast<LanguageCompomentType>(it->get<int>());
        } else if (it->is_string()) {
            std::string name = it->get<std::string>();
            compomentType = name == "Image" ? LanguageCompomentType::Image
                            : name == "TextMesh" ? LanguageCompomentType::TextMesh
                                                 : LanguageCompomentType::Text;
        }
    }
    languageKey = fields.value("languageKey", languageKey);
    fontScale = fields.value("fontScale", fontScale);
}

void LanguageCompoment::Apply() {
    engine::GameObject* go = gameObject();
    if (!go) return;
    switch (compomentType) {
        case LanguageCompomentType::Text: {
            std::optional<TextTarget> text = findText ? findText(*go) : std::nullopt;
            if (!text) {
                engine::Log::Errorf("Type of Text not find : {}", go->name());
                return;
            }
            if (!LanguageManager::IsChinese() && text->fontSize && text->setFontSize)
                text->setFontSize(static_cast<int>(fontScale * static_cast<float>(text->fontSize())));
            if (text->setText) text->setText(LanguageManager::GetLanguage(languageKey));
            break;
        }
        case LanguageCompomentType::Image: {
            std::optional<ImageTarget> image = findImage ? findImage(*go) : std::nullopt;
            if (!image) {
                engine::Log::Errorf("Type of Text not find : {}", go->name());
                return;
            }
            if (image->setSpriteNativeSize) image->setSpriteNativeSize(LanguageManager::GetSprite(languageKey));
            break;
        }
        case LanguageCompomentType::TextMesh:
            break;
    }
}

}  // namespace game
