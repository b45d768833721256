// LanguageCompoment: language-table texts and pictures on scene objects.
#include "game/data/LanguageCompoment.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageManager.h"

namespace game {

// Puts the language-table entry named by languageKey onto the component's own object, as the
// string of a text or as the sprite name of an image. Read takes the settings from the scene's
// JSON, Start later calls Apply, and Apply asks LanguageManager, whose first lookup loads the
// table. The widget is reached through the function bundles from FindText and FindImage, so a
// finder installed in the static members replaces the engine's Text or Image.
LK_REGISTER_COMPONENT_AS(LanguageCompoment, "LanguageCompoment", LanguageCompoment);

namespace {

std::optional<LanguageCompoment::TextTarget> FindText(engine::GameObject& go) {
    if (LanguageCompoment::findText) return LanguageCompoment::findText(go);
    engine::Text* text = go.GetComponent<engine::Text>();
    if (!text) return std::nullopt;
    // The lambdas keep the raw component pointer, so a target is for immediate use and must not
    // outlive the component.
    return LanguageCompoment::TextTarget{[text] { return text->fontSize; }, [text](int size) { text->fontSize = size; },
                                         [text](const std::string& s) { text->setText(s); }};
}

std::optional<LanguageCompoment::ImageTarget> FindImage(engine::GameObject& go) {
    if (LanguageCompoment::findImage) return LanguageCompoment::findImage(go);
    engine::Image* image = go.GetComponent<engine::Image>();
    if (!image) return std::nullopt;
    return LanguageCompoment::ImageTarget{[image](const std::string& name) {
        image->SetSpriteByName(name);
        image->SetNativeSize();
    }};
}

}  // namespace

void LanguageCompoment::Read(const engine::Json& fields, engine::TemplateContext&) {
    if (auto it = fields.find("compomentType"); it != fields.end()) {
        // A number is cast without a range check, and one outside 0 to 2 matches no case in Apply.
        // An unknown name, in contrast, becomes Text.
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
            std::optional<TextTarget> text = FindText(*go);
            if (!text) {
                engine::Log::Errorf("Type of Text not find : {}", go->name());
                return;
            }
            // Scales the size the text has now and cuts the fraction: 30 at 0.75 becomes 22. A
            // second Apply would start from 22 and give 16, so a non-Chinese text should be
            // applied once.
            if (!LanguageManager::IsChinese() && text->fontSize && text->setFontSize)
                text->setFontSize(static_cast<int>(fontScale * static_cast<float>(text->fontSize())));
            if (text->setText) text->setText(LanguageManager::GetLanguage(languageKey));
            break;
        }
        case LanguageCompomentType::Image: {
            std::optional<ImageTarget> image = FindImage(*go);
            if (!image) {
                engine::Log::Errorf("Type of Text not find : {}", go->name());
                return;
            }
            if (image->setSpriteNativeSize) image->setSpriteNativeSize(LanguageManager::GetSprite(languageKey));
            break;
        }
        // A TextMesh keeps whatever the scene gave it.
        case LanguageCompomentType::TextMesh:
            break;
    }
}

}  // namespace game
