// One outfit slot of the outfit window: the outfit's icon and its lock.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class ClothHindle;

class ClothItem : public engine::Behaviour {
public:
    void Show(ClothHindle* cloth);
    ClothHindle* cloth() const { return cloth_; }
    // What a tap on an owned slot does (the window sets it).
    std::function<void(ClothItem&)> onSelect;

protected:
    void Awake() override;

private:
    ClothHindle* cloth_ = nullptr;
};

}  // namespace game
