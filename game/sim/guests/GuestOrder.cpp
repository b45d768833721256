// Orders: the draw, cooking time and takings.
#include "game/sim/guests/GuestOrder.h"

#include "game/sim/SimHooks.h"

namespace game {

// Merges the drawn dishes into one entry per id, which cooking time and both sums then walk; dish
// data comes through SimHooks, and a missing hook leaves the order empty or the sums at zero.
GuestOrder::GuestOrder(int n) {
    auto& h = SimHooks::Get();
    if (!h.getDish) return;
    // Merge repeats so that each dish is one entry, keeping the order of first appearance.
    for (auto& [id, count] : h.getDish(n)) {
        bool merged = false;
        for (auto& e : orders)
            if (e.first == id) {
                e.second += count;
                merged = true;
            }
        if (!merged) orders.emplace_back(id, count);
    }
}

float GuestOrder::CookTime() const {
    auto& h = SimHooks::Get();
    float t = 0;
    if (!h.dish) return t;
    // A dish the hook doesn't find adds no time.
    for (auto& [id, count] : orders)
        if (auto d = h.dish(id)) t += d->makeTime;
    return t;
}

std::pair<std::int64_t, std::int64_t> GuestOrder::Totals() const {
    auto& h = SimHooks::Get();
    std::int64_t sold = 0, cost = 0;
    if (!h.dish) return {0, 0};
    for (auto& [id, count] : orders)
        if (auto d = h.dish(id)) {
            // Two portions sold at 30 and bought at 12 add 60 and 24.
            sold += count * d->soldPrice;
            cost += count * d->buyPrice;
        }
    return {sold, cost};
}

std::pair<std::int64_t, std::int64_t> GuestOrder::Account() {
    auto totals = Totals();
    auto& h = SimHooks::Get();
    // Every call records the sales again, so call it once per order.
    if (h.recordSale)
        for (auto& [id, count] : orders) h.recordSale(id, count);
    return totals;
}

}  // namespace game
