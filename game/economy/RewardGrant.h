// Rewards paid straight onto a balance (sign-in, free packs): no payment rules, held at the wallet's edge,
// with the coin burst flying to the counter.
#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Vec.h"

#include "game/data/Enums.h"

namespace game::rewards {

void AddDirect(Currency currency, std::int64_t amount);
// AddDirect plus the coin burst for the same amount, bursting from `from` (a world point: what the player
// claimed) or else from the middle of the screen.
void AddWithBurst(Currency currency, std::int64_t amount, std::optional<engine::Vec2> from = {});

}  // namespace game::rewards
