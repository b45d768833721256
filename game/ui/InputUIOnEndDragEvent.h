// The end of a drag on a named component of a named window.
#pragma once
#include "game/ui/InputUIEventBase.h"

namespace game {

class InputUIOnEndDragEvent : public InputUIEventBase {
public:
    InputUIOnEndDragEvent() { type = InputUIEventType::EndDrag; }
    InputUIOnEndDragEvent(std::string uiName, std::string componentName, std::string parameter = {})
        : InputUIEventBase(std::move(uiName), std::move(componentName), InputUIEventType::EndDrag,
                           std::move(parameter)) {}
};

}  // namespace game
