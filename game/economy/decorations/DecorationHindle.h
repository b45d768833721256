// One decoration as the player has it: the record, its workbook row and whether it is owned.
#pragma once
#include <string>

#include "game/data/DecorationData.h"

namespace game {

class DecorationHindle {
public:
    DecorationHindle(DecorationData data, int index);

    DecorationData data;
    int index = 0;  // row in the workbook, reported in analytics

    std::string OwnIndex() const;  // "DecorationIsOwn" + id
    // Owned from the start exactly when free. Setting stores at once.
    bool IsOwn() const { return isOwn; }
    void SetIsOwn(bool value);
    // Buyable: no predecessor ("0"), or the predecessor is owned.
    bool IsUnlock() const;

private:
    bool isOwn = false;
};

}  // namespace game
