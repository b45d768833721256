// A long-press acceptor's report (PressDown, PressUp or LongPress, given per event) on a named component.
#pragma once
#include "game/ui/InputUIEventBase.h"

namespace game {

class InputUILongPressEvent : public InputUIEventBase {
public:
    InputUILongPressEvent() { type = InputUIEventType::LongPress; }
    InputUILongPressEvent(std::string uiName, std::string componentName, InputUIEventType eventType,
                          std::string parameter = {})
        : InputUIEventBase(std::move(uiName), std::move(componentName), eventType, std::move(parameter)) {}
};

}  // namespace game
