// Button click delivery.
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

// Sends pointer taps and scripted clicks through one interactable check before the listeners run.
LK_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::Click() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
