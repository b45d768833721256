// One dish's live state: its record, the stored level (-1 = not on the menu, 0..4) and the portions sold.
#pragma once
#include <string>

#include "game/data/DishData.h"

namespace game {

class DishHindle {
public:
    // Reads "Dish_Level" + id (default 0 for a starting dish, else -1) and "Dish_Sale" + id (default 0).
    DishHindle(DishData data, bool onStartingMenu);

    DishData data;
    const std::string levelIndex;
    const std::string saleIndex;

    int Level() const { return level; }
    void SetLevel(int value);  // stored at once
    int Sale() const { return sale; }
    void SetSale(int value);   // stored at once

    bool IsUnlock() const { return level >= 0; }
    // The values at the current level; 0 for a dish not on the menu (or a short array in the workbook).
    int Score() const { return At(data.scores, level); }
    int SoldPrice() const { return At(data.soldPrice, level); }
    int UpgradePrice() const { return At(data.upgradePrice, level); }
    // The atlas sprite that pictures a dish: "dish_" + its id.
    static std::string SpriteName(const std::string& id) { return "dish_" + id; }
    std::string SpriteName() const { return SpriteName(data.id); }
    // Level 4 is the top.
    bool IsMax() const { return level > 3; }

    static int At(const std::vector<int>& values, int index) {
        return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : 0;
    }

private:
    int level = -1;
    int sale = 0;
};

}  // namespace game
