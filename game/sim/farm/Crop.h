// The crop model: every crop of the "Crop" table with its seed stock, and the seed seller's offer.
#pragma once
#include <memory>
#include <vector>

#include "game/core/Modle.h"
#include "game/sim/farm/CropHindle.h"

namespace game {

class Crop : public Modle {
public:
    // Loads the "Crop" record set, one hindle per row in table order (a row's id is its position).
    void Init() override;

    std::vector<std::unique_ptr<CropHindle>> crops;

    // The crop with that id, or null.
    CropHindle* Get(int id) const;
    // The seller's offer of `num` crops drawn from the current level's seed chances; the same crop may come
    // more than once.
    std::vector<CropHindle*> GetCrop(int num) const;
    // One draw against `chances` (v uniform in [0, 1]): the first crop whose running sum reaches v, else 0.
    static int Pick(const std::vector<float>& chances, float v);
};

}  // namespace game
