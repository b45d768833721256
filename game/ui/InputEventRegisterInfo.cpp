// Adding and removing a registered listener.
#include "game/ui/InputEventRegisterInfo.h"

#include "game/ui/InputManager.h"

namespace game {

// Ties a record to one listener by a nonzero id: AddListener stores the id it gets from
// InputManager, and RemoveListener needs that id and an unchanged eventKey to find the listener
// again.
void InputEventRegisterInfo::OnPup() {
    eventKey.clear();
    callBack = nullptr;
    listenerId_ = 0;
}

void InputEventRegisterInfo::OnPush() {
    // The call is virtual, so a derived record's own removal runs too.
    if (isListening()) RemoveListener();
}

void InputEventRegisterInfo::AddListener() {
    if (isListening()) return;
    listenerId_ = InputManager::AddListener(eventKey, callBack);
}

void InputEventRegisterInfo::RemoveListener() {
    if (!isListening()) return;
    InputManager::RemoveListener(eventKey, listenerId_);
    listenerId_ = 0;
}

}  // namespace game
