// A crop's seed stock.
#include "game/sim/farm/CropHindle.h"

#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/sim/staff/SimModels.h"

namespace game {

// Keeps one crop's seed count in memory and writes each change straight to its stored key, which
// is built from the crop's id.
CropHindle::CropHindle(CropData d) : data(std::move(d)), seedNumIndex(PrefKeys::Seed_Num(data.id)) {
    seedNum = SPrefStore::GetInt(seedNumIndex, 0);
}

void CropHindle::SetSeedNum(int value) {
    seedNum = value;
    SPrefStore::SetInt(seedNumIndex, value);
}

// needLevel 3 opens at level index 2.
bool CropHindle::IsUnlock() const { return sim::LevelIndex() >= data.needLevel - 1; }

}  // namespace game
