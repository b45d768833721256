// A press or release on a named component of a named window (PressDown when m_isDown, else PressUp).
#pragma once
#include "game/ui/InputUIEventBase.h"

namespace game {

class InputUIOnMouseEvent : public InputUIEventBase {
public:
    InputUIOnMouseEvent() { type = InputUIEventType::PressUp; }
    InputUIOnMouseEvent(std::string uiName, std::string componentName, bool isDown,
                        std::string parameter = {})
        : InputUIEventBase(std::move(uiName), std::move(componentName),
                           isDown ? InputUIEventType::PressDown : InputUIEventType::PressUp,
                           std::move(parameter)),
          m_isDown(isDown) {}

    bool m_isDown = false;

    std::string GetEventKey() override {
        type = m_isDown ? InputUIEventType::PressDown : InputUIEventType::PressUp;
        return InputUIEventBase::GetEventKey();
    }
    void Reset() override {
        InputUIEventBase::Reset();
        m_isDown = false;
        type = InputUIEventType::PressUp;
    }
};

}  // namespace game
