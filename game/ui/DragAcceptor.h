// Forwards drag begin, drag and drag end on its object to callbacks.
#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandlers.h"

namespace game {

// Receives the three drag events through the engine's handler interfaces and passes each to a
// public callback slot that the owner fills; a slot left empty ignores its event.
class DragAcceptor : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    using DragCallBack = std::function<void(engine::PointerEventData&)>;
    // The event is handed on by non-const reference, so a callback works on the caller's own event
    // data.
    DragCallBack m_OnBeginDrag;
    DragCallBack m_OnDrag;
    DragCallBack m_OnEndDrag;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void Forward(const DragCallBack& callBack, engine::PointerEventData& eventData, const char* what);
};

}  // namespace game
