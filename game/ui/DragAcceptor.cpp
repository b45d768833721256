// Drag forwarding.
#include "game/ui/DragAcceptor.h"

#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

// Each drag event goes through Forward, which calls the matching callback and turns a standard
// exception into a log line naming the object and the event.
LK_REGISTER_COMPONENT(DragAcceptor);

void DragAcceptor::Forward(const DragCallBack& callBack, engine::PointerEventData& eventData,
                           const char* what) {
    // Calling an empty std::function throws, so without this test an unused callback would log an
    // error at each drag step.
    if (!callBack) return;
    try {
        callBack(eventData);
    } catch (const std::exception& e) {
        engine::Log::Errorf("DragAcceptor {} {}: {}", gameObject() ? gameObject()->name() : "?", what,
                            e.what());
    }
}

void DragAcceptor::OnBeginDrag(engine::PointerEventData& eventData) {
    Forward(m_OnBeginDrag, eventData, "OnBeginDrag");
}
void DragAcceptor::OnDrag(engine::PointerEventData& eventData) { Forward(m_OnDrag, eventData, "OnDrag"); }
void DragAcceptor::OnEndDrag(engine::PointerEventData& eventData) {
    Forward(m_OnEndDrag, eventData, "OnEndDrag");
}

}  // namespace game
