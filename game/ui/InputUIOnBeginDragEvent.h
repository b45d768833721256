// The start of a drag on a named component of a named window.
#pragma once
#include "game/ui/InputUIEventBase.h"

namespace game {

class InputUIOnBeginDragEvent : public InputUIEventBase {
public:
    InputUIOnBeginDragEvent() { type = InputUIEventType::BeginDrag; }
    InputUIOnBeginDragEvent(std::string uiName, std::string componentName, std::string parameter = {})
        : InputUIEventBase(std::move(uiName), std::move(componentName), InputUIEventType::BeginDrag,
                           std::move(parameter)) {}
};

}  // namespace game
