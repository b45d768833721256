// A tappable button: runs its click listeners when a tap starts and ends on it (and no drag took it over).
//
// Template fields: those of Selectable.
#pragma once
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Listeners<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Runs the click as a tap would (when interactable).
    void Click();
};

}  // namespace engine
