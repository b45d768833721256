// One tutorial with the player's state for it: whether it has been passed ("Guide_Pass" + id).
#pragma once
#include <string>

#include "game/data/GuideData.h"

namespace game {

class GuideHindle {
public:
    GuideData data;

    explicit GuideHindle(GuideData d) : data(std::move(d)) {}
    // Read from the store each time: the store is the truth while the game runs.
    bool isPass() const;
    void SetPass(bool pass);
};

}  // namespace game
