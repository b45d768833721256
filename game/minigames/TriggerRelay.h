// Passes the enter events of a hit area to the game code that owns it (which sits on another object).
#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/physics/TriggerHandlers.h"

namespace game {

class TriggerRelay : public engine::Behaviour, public engine::ITriggerEnter2DHandler {
public:
    std::function<void(engine::Collider2D& other)> onEnter;

    void OnTriggerEnter2D(engine::Collider2D& other) override {
        if (onEnter) onEnter(other);
    }
};

}  // namespace game
