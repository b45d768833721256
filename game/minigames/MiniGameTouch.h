// The touch area of a mini-game's play field: keeps the pointer's state so the game's frame can read it
// (pressed this frame, held, where). Buttons and panels above it take their own presses.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vec.h"
#include "engine/input/PointerHandlers.h"

namespace game {

class MiniGameTouch : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler {
public:
    bool isDown() const { return down_; }
    // The pointer in canvas units (where it was last seen).
    engine::Vec2 position() const { return position_; }
    // True once for each press since the last call.
    bool TakePress();
    // Forgets the pointer (a new round starts with nothing pressed).
    void Clear();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

protected:
    void OnDisable() override { Clear(); }

private:
    bool down_ = false;
    int presses_ = 0;
    engine::Vec2 position_;
};

}  // namespace game
