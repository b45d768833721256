// Fixed bilingual scene texts.
#include "game/data/SceneLanguageTexts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// Loads bilingual texts and pictures from scene JSON, ties them to scene objects and serves the
// wording for the chosen language. Reading appends one entry per JSON item and hands the object
// paths to the template context, whose callbacks store setter functions in those entries. Applying
// then runs the setters, so it has an effect only on elements whose links have already been
// resolved. Lookup by key needs just the strings and works without any linked object.
void SceneLanguageTexts::ReadLanguageSettings(const engine::Json& fields, engine::TemplateContext& ctx) {
    if (auto it = fields.find("langType"); it != fields.end()) {
        // An integer is cast without a range check, while any string other than "English" selects
        // Chinese.
        if (it->is_number_integer()) langType = static_cast<LanguageType>(it->get<int>());
        else if (it->is_string()) langType = it->get<std::string>() == "English" ? LanguageType::English : LanguageType::Chinese;
    }
    if (auto it = fields.find("languageTexts"); it != fields.end() && it->is_array()) {
        for (const engine::Json& entry : *it) {
            // The callback keeps the position, not a reference, because later push_backs can
            // reallocate the vector and move the entry.
            size_t index = languageTexts.size();
            languageTexts.push_back({entry.value("key", ""), entry.value("chi", ""), entry.value("eng", ""), {}});
            if (auto paths = entry.find("texts"); paths != entry.end() && paths->is_array()) {
                ctx.LinkList(*paths, [this, index](std::vector<engine::GameObject*> objects) {
                    for (engine::GameObject* go : objects) {
                        engine::Ref<engine::Text> text(go ? go->GetComponent<engine::Text>() : nullptr);
                        if (!text) {
                            engine::Log::Errorf("Type of Text not find : {}", go ? go->name() : "(missing)");
                            continue;
                        }
                        // The Ref is tested again on each call because the setter is stored and
                        // may run long after the link was made.
                        languageTexts[index].texts.push_back([text](const std::string& s) {
                            if (text) text->setText(s);
                        });
                    }
                });
            }
        }
    }
    if (auto it = fields.find("languageImgs"); it != fields.end() && it->is_array()) {
        for (const engine::Json& entry : *it) {
            size_t index = languageImgs.size();
            languageImgs.push_back(
                {entry.value("key", ""), entry.value("chiSpriteName", ""), entry.value("engSpriteName", ""), {}});
            if (auto path = entry.find("image"); path != entry.end() && path->is_string()) {
                ctx.Link(path->get<std::string>(), [this, index](engine::GameObject* go) {
                    engine::Ref<engine::Image> image(go ? go->GetComponent<engine::Image>() : nullptr);
                    if (!image) {
                        engine::Log::Errorf("Type of Text not find : {}", go ? go->name() : "(missing)");
                        return;
                    }
                    languageImgs[index].image = [image](const std::string& name) {
                        if (image) image->SetSpriteByName(name);
                    };
                });
            }
        }
    }
}

// Only Chinese is tested for, so any other langType value takes the English side. Image entries
// whose link never resolved have an empty function and are passed over.
void SceneLanguageTexts::ApplyLanguage() {
    bool chinese = langType == LanguageType::Chinese;
    for (const LanguageText& t : languageTexts)
        for (const auto& fill : t.texts)
            if (fill) fill(chinese ? t.chi : t.eng);
    for (const LanguageImg& img : languageImgs)
        if (img.image) img.image(chinese ? img.chiSpriteName : img.engSpriteName);
}

// The first entry with a matching key wins, so a later duplicate is never reached here, although
// ApplyLanguage still fills its elements.
std::string SceneLanguageTexts::text(std::string_view key) const {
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
