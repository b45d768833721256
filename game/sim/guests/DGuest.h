// The guest kinds of the guest workbook, and the draw of a group's members.
#pragma once
#include <vector>

#include "game/core/Modle.h"
#include "game/data/GuestData.h"

namespace game {

class DGuest : public Modle {
public:
    std::vector<GuestData> data;

    void Init() override;
    // num records drawn from a pool holding every kind twice, without putting back: a kind at most twice.
    std::vector<GuestData> GetRandomGuset(int num) const;
};

}  // namespace game
