// Folding side panel: size tween and arrow flip.
#include "game/ui/UIStrench.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"

namespace game {

// Folds and unfolds a side panel on arrow clicks. Read takes the state and the object links from
// the template, Start subscribes Btn_Arrow to the button, and Btn_Arrow flips isOn, which decides
// the next size and arrow direction.
LK_REGISTER_COMPONENT(UIStrench);

void UIStrench::Start() {
    if (!arrowButton) return;
    if (auto* button = arrowButton->GetComponent<engine::Button>()) {
        // The listener tests its reference on each click, so an empty one skips the call.
        engine::Ref<UIStrench> me = this;
        button->onClick.Add([me] {
            if (me) me->Btn_Arrow();
        });
    }
}

void UIStrench::Btn_Arrow() {
    // From wide, the width goes from 409 to 136 and the arrow's x scale becomes -1. isOn flips
    // before the 0.3 s tween ends.
    const bool wasWide = isOn;
    if (rect)
        engine::DOSizeDelta(rect->rect(), wasWide ? kNarrowSize : kWideSize, kDuration)
            .SetEase(engine::Ease::OutQuad);
    isOn = !isOn;
    if (narrow) narrow->rect().localScale = wasWide ? engine::Vec3(-1, 1, 1) : engine::Vec3(1, 1, 1);
}

void UIStrench::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    isOn = fields.value("isOn", isOn);
    auto link = [&](const char* key, engine::Ref<engine::GameObject>& out) {
        if (auto it = fields.find(key); it != fields.end() && it->is_string())
            ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g; });
    };
    link("rect", rect);
    link("narrow", narrow);
    link("arrowButton", arrowButton);
}

}  // namespace game
