// A drag step on a named component of a named window, with the pointer position and the step's delta.
#pragma once
#include "engine/core/Vec.h"
#include "game/ui/InputUIEventBase.h"

namespace game {

class InputUIOnDragEvent : public InputUIEventBase {
public:
    InputUIOnDragEvent() { type = InputUIEventType::Drag; }
    InputUIOnDragEvent(std::string uiName, std::string componentName, engine::Vec2 dragPosition,
                       engine::Vec2 delta, std::string parameter = {})
        : InputUIEventBase(std::move(uiName), std::move(componentName), InputUIEventType::Drag,
                           std::move(parameter)),
          m_dragPosition(dragPosition),
          m_delta(delta) {}

    engine::Vec2 m_dragPosition;
    engine::Vec2 m_delta;

    void Reset() override {
        InputUIEventBase::Reset();
        m_dragPosition = {};
        m_delta = {};
    }
};

}  // namespace game
