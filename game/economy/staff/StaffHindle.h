// One staff member as the player has them: the record plus the stored level and outfit.
#pragma once
#include <string>

#include "game/data/MoyuAward.h"
#include "game/data/StaffData.h"

namespace game {

class StaffHindle {
public:
    static constexpr int kTopLevel = 9;  // levels run 0..9, shown as LV.1..LV.10

    StaffHindle(StaffData data, int index);

    StaffData data;
    int index = 0;  // row in the workbook, reported in analytics

    std::string LevelIndex() const;  // "Staff_Level" + id
    std::string ClothIndex() const;  // "Staff_Cloth" + id

    // -1 = not hired; 0..9 hired at that level. Setting stores at once.
    int Level() const { return level; }
    void SetLevel(int value);
    const std::string& ClothId() const { return clothId; }
    void SetClothId(const std::string& value);

    bool IsUnlock() const { return level >= 0; }
    bool IsMaxLevel() const { return level > kTopLevel - 1; }
    // Hire price while not hired, else the next upgrade's price.
    int Price() const;
    float Work() const;
    float NextWork() const;
    // Base plus level plus the worn outfit's service; 0 while not hired.
    int Score() const;
    int NextScore() const;

    // Sprite tier: 0 not hired, 1 for levels 0-3, 2 for 4-8, 3 at the top level.
    static int TierOf(int level);
    int Tier() const { return TierOf(level); }

    // The prize for tapping a slacking member: the rates walked in order; past their sum, the first entry.
    MoyuAward Award() const;
    MoyuAward AwardFor(float draw) const;

private:
    int level = -1;
    std::string clothId;
};

}  // namespace game
