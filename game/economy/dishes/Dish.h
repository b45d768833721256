// The dish model: the catalogue in workbook order, the food score, guests' orders and the shop's draw.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Modle.h"
#include "game/data/Enums.h"
#include "game/economy/dishes/DishHindle.h"

namespace game {

class Dish : public Modle {
public:
    using FoodType = game::FoodType;
    using DishSystem = game::DishSystem;

    // The ten dishes on the menu from the first start.
    static const std::array<const char*, 10> exitMenu;
    // Levels 0..4.
    static constexpr int MaxLevel = 5;
    // While the tutorial runs, the shop's first slot is always this dish.
    static constexpr const char* GuideShopDish = "my_dzxlp";

    // Loads the "Dish" record set, one hindle per row, then totals the score.
    void Init() override;

    // The sum of Score over owned dishes.
    int totalScore = 0;
    void CountScore();
    int OwnDishNum() const;

    // Every dish in workbook order.
    const std::vector<std::unique_ptr<DishHindle>>& All() const { return dishes_; }
    // The dish with that id, or null.
    DishHindle* Get(const std::string& id) const;

    // A guest group's order of `dishNum` portions: each owned dish at most once, then the extra portions from
    // the owned drinks and staple food. Kept in the order drawn.
    std::vector<std::pair<DishHindle*, int>> GetDish(int dishNum) const;
    // The dishes of one cuisine (every dish for All): owned first, then not owned, each in workbook order.
    std::vector<DishHindle*> GetDishByDishSystem(DishSystem system) const;
    // The shop's offer of `num` distinct ids drawn from the whole catalogue; while the tutorial is not complete
    // the first is GuideShopDish.
    std::vector<std::string> GetRandomDish(int num) const;

private:
    std::vector<std::unique_ptr<DishHindle>> dishes_;
};

}  // namespace game
