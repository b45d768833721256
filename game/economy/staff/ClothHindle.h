// One staff outfit: the record plus whether the player owns it.
#pragma once
#include <string>

#include "game/data/ClothData.h"

namespace game {

class ClothHindle {
public:
    // `isDefault`: the outfit is its member's default one, owned from the start.
    ClothHindle(ClothData data, bool isDefault);

    ClothData data;
    std::string OwnIndex() const;  // "Cloth_" + id
    bool IsOwn() const { return isOwn; }
    void SetIsOwn(bool value);

private:
    bool isOwn = false;
};

}  // namespace game
