// Rewards paid straight onto a balance (sign-in, free packs): no payment rules, held at the wallet's edge,
// with the coin burst flying to the counter.
#pragma once
#include <cstdint>

#include "game/data/Enums.h"

namespace game::rewards {

void AddDirect(Currency currency, std::int64_t amount);
// AddDirect plus the coin burst for the same amount.
void AddWithBurst(Currency currency, std::int64_t amount);

}  // namespace game::rewards
