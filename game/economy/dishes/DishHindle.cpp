// One dish's live state.
#include "game/economy/dishes/DishHindle.h"

#include "game/data/SPrefStore.h"

namespace game {

// Holds one dish's level and sale count, mirroring each set to SPrefStore under keys built from
// data.id, so data must stay declared ahead of both keys.
DishHindle::DishHindle(DishData record, bool onStartingMenu)
    : data(std::move(record)), levelIndex("Dish_Level" + data.id), saleIndex("Dish_Sale" + data.id) {
    level = SPrefStore::GetInt(levelIndex, onStartingMenu ? 0 : -1);
    sale = SPrefStore::GetInt(saleIndex, 0);
}

void DishHindle::SetLevel(int value) {
    level = value;
    SPrefStore::SetInt(levelIndex, value);
}

void DishHindle::SetSale(int value) {
    sale = value;
    SPrefStore::SetInt(saleIndex, value);
}

}  // namespace game
