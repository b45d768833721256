// One crop's live state: its record and the seeds the player holds of it.
#pragma once
#include <string>

#include "game/data/CropData.h"

namespace game {

class CropHindle {
public:
    // Reads "Seed_Num" + id (default 0).
    explicit CropHindle(CropData data);

    CropData data;
    const std::string seedNumIndex;

    int SeedNum() const { return seedNum; }
    // Stored at once.
    void SetSeedNum(int value);
    // The restaurant's level index (from 0) has reached the crop's level (counted from 1).
    bool IsUnlock() const;

private:
    int seedNum = 0;
};

}  // namespace game
