// Press state and tint of tappable widgets.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiJson.h"

namespace engine {

// Tracks whether a widget is pressed and writes the matching colour to its target graphic's
// stateTint. Pointer events and disabling change the pressed flag and re-tint at once. LateUpdate
// repeats the tint, so changes to `interactable` or a canvas group show without any notification.
void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

// Not gated by IsInteractable, so a press is released even if the widget was switched off
// meanwhile.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::ApplyTint() {
    // The graphic may be added after this component (template component order).
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // Disabled wins over pressed, so a widget switched off while held shows disabledColor.
    g->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Selectable::Read(const Json& f, TemplateContext& ctx) {
    uijson::Get(f, "interactable", interactable);
    uijson::GetColor(f, "normalColor", normalColor);
    uijson::GetColor(f, "pressedColor", pressedColor);
    uijson::GetColor(f, "disabledColor", disabledColor);
    if (f.contains("targetGraphic") && f["targetGraphic"].is_string())
        ctx.Link(f["targetGraphic"].get<std::string>(), [this](GameObject* go) {
            if (go) targetGraphic = go->GetComponent<Graphic>();
        });
}

}  // namespace engine
