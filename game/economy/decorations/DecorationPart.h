// The slot model: per room, its decoration slots in workbook order, and the facility score total.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/core/Modle.h"
#include "game/data/Enums.h"
#include "game/economy/decorations/DecorationPartHindle.h"

namespace game {

class DecorationPart : public Modle {
public:
    // Room -> slots in workbook order. OutDoor, HouseIn and kitchen always have an entry.
    std::map<Room, std::vector<DecorationPartHindle>> data;
    int totalScore = 0;

    void Init() override;
    // `chinese`: the same slots as the Chinese workbook has them (for the stored keys); empty when the
    // records already are the Chinese ones.
    void Load(std::vector<DecorationPartData> records, const std::vector<DecorationPartData>& chinese = {});

    std::vector<DecorationPartHindle>& Slots(Room room);
    DecorationPartHindle* GetPart(Room room, int type);
    // The slot whose name matches the decoration's `part`, ignoring case.
    DecorationPartHindle* FindPartOf(Room room, const std::string& part);

    // Facility score of the decorations in use; empty slots add nothing.
    void CountScore();
    // Sum of funcValue of the decorations in use whose kind is `func`.
    float CountFunc(DecorationFunc func) const;
};

}  // namespace game
