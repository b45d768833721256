// The crop model.
#include "game/sim/farm/Crop.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/LocalDataBase.h"
#include "game/sim/staff/SimModels.h"

namespace game {

void Crop::Init() {
    LocalCrop local;
    local.LoadByName("Crop");
    crops.clear();
    for (CropData& row : local.data) {
        const int position = static_cast<int>(crops.size());
        if (row.id != position) {
            // Plots and seed stocks are stored by id, which must be the row's position.
            engine::Log::Warningf("crop row {} carries id {}; the row's position is used", position, row.id);
            row.id = position;
        }
        crops.push_back(std::make_unique<CropHindle>(std::move(row)));
    }
}

CropHindle* Crop::Get(int id) const {
    return id >= 0 && id < static_cast<int>(crops.size()) ? crops[static_cast<size_t>(id)].get() : nullptr;
}

int Crop::Pick(const std::vector<float>& chances, float v) {
    float sum = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        sum += chances[i];
        if (v <= sum) return static_cast<int>(i);
    }
    return 0;
}

std::vector<CropHindle*> Crop::GetCrop(int num) const {
    std::vector<CropHindle*> offer;
    if (crops.empty()) return offer;
    const RestaurantData* level = sim::CurLevel();
    const std::vector<float> none;
    const std::vector<float>& chances = level ? level->seedRate : none;
    engine::Random& rng = engine::Random::Global();
    for (int i = 0; i < num; ++i) {
        CropHindle* c = Get(Pick(chances, rng.Value()));
        // A chance list longer than the crop table cannot name a crop that does not exist.
        offer.push_back(c ? c : crops.front().get());
    }
    return offer;
}

}  // namespace game
