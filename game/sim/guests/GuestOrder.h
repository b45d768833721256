// What one group eats: dishes and portions in the order the draw picked them, their cooking time and takings.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

class GuestOrder {
public:
    // Draws n dishes from the owned menu.
    explicit GuestOrder(int n);
    // An order given as it is (tests and the bill).
    explicit GuestOrder(std::vector<std::pair<std::string, int>> dishes) : orders(std::move(dishes)) {}

    // Dish id -> portions; one entry per dish.
    std::vector<std::pair<std::string, int>> orders;

    // Seconds: makeTime of each distinct dish once, whatever the portions.
    float CookTime() const;
    // (sold, cost) at the current prices, counting the dishes' sales.
    std::pair<std::int64_t, std::int64_t> Account();
    // The same totals without counting sales (the bill).
    std::pair<std::int64_t, std::int64_t> Totals() const;
};

}  // namespace game
