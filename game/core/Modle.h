// Base of every model: one kind of record set plus the player's progress on it.
#pragma once

namespace game {

class Modle {
public:
    virtual ~Modle();
    // Loads the model's record set and its persisted values; called once, in registration order.
    virtual void Init() = 0;
};

}  // namespace game
