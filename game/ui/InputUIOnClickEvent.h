// A click on a named component of a named window.
#pragma once
#include "game/ui/InputUIEventBase.h"

namespace game {

class InputUIOnClickEvent : public InputUIEventBase {
public:
    InputUIOnClickEvent() { type = InputUIEventType::Click; }
    InputUIOnClickEvent(std::string uiName, std::string componentName, std::string parameter = {})
        : InputUIEventBase(std::move(uiName), std::move(componentName), InputUIEventType::Click,
                           std::move(parameter)) {}
};

}  // namespace game
