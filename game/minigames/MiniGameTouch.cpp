// Pointer state of a play field.
#include "game/minigames/MiniGameTouch.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

// Pointer callbacks write the state here, and the game polls it in its own frame.
LK_REGISTER_COMPONENT(MiniGameTouch);

// Presses since the last call merge into one: after two quick taps this returns true once, then
// false.
bool MiniGameTouch::TakePress() {
    if (presses_ == 0) return false;
    presses_ = 0;
    return true;
}

// The last position stays.
void MiniGameTouch::Clear() {
    down_ = false;
    presses_ = 0;
}

void MiniGameTouch::OnPointerDown(engine::PointerEventData& e) {
    down_ = true;
    ++presses_;
    position_ = e.position;
}

void MiniGameTouch::OnPointerUp(engine::PointerEventData& e) {
    down_ = false;
    position_ = e.position;
}

void MiniGameTouch::OnBeginDrag(engine::PointerEventData& e) { position_ = e.position; }

void MiniGameTouch::OnDrag(engine::PointerEventData& e) { position_ = e.position; }

}  // namespace game
