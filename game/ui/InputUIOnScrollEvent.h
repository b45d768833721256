// A scroll on a named component of a named window, with the scroll position.
#pragma once
#include "engine/core/Vec.h"
#include "game/ui/InputUIEventBase.h"

namespace game {

class InputUIOnScrollEvent : public InputUIEventBase {
public:
    InputUIOnScrollEvent() { type = InputUIEventType::Scroll; }
    InputUIOnScrollEvent(std::string uiName, std::string componentName, engine::Vec2 pos,
                         std::string parameter = {})
        : InputUIEventBase(std::move(uiName), std::move(componentName), InputUIEventType::Scroll,
                           std::move(parameter)),
          m_pos(pos) {}

    engine::Vec2 m_pos;

    void Reset() override {
        InputUIEventBase::Reset();
        m_pos = {};
    }
};

}  // namespace game
