// Base of the tappable widgets (Button, Toggle, InputField): interactable flag and the colour tint of its
// target graphic for normal, pressed and disabled.
//
// Template fields: "interactable" (default true), "targetGraphic" (path; default this object's graphic),
// "normalColor", "pressedColor" (default #c8c8c8), "disabledColor" (default #c8c8c880).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Graphic;

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    Ref<Graphic> targetGraphic;

    // Interactable, enabled, active, and no canvas group above switches it off.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    void Read(const Json& fields, TemplateContext& ctx) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void ApplyTint();

private:
    bool pressed_ = false;
};

}  // namespace engine
