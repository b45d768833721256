// Rewards paid straight onto a balance.
#include "game/economy/RewardGrant.h"

#include <climits>

#include "game/economy/PlayerInfo.h"
#include "game/ui/feedback/CoinCollect.h"

namespace game::rewards {

// Uses the setters because CoinDeal takes only 32-bit deals. The sum stops at INT64_MAX, tested by
// subtraction so the check itself cannot overflow.
void AddDirect(Currency currency, std::int64_t amount) {
    PlayerInfo& p = PlayerInfo::Inst();
    const std::int64_t before = p.Balance(currency);
    const std::int64_t after = amount > 0 && before > INT64_MAX - amount ? INT64_MAX : before + amount;
    if (currency == Currency::Coin)
        p.SetCoin(after);
    else
        p.SetMoney(after);
}

void AddWithBurst(Currency currency, std::int64_t amount, std::optional<engine::Vec2> from) {
    AddDirect(currency, amount);
    // Only the burst's number is capped: 3,000,000,000 is credited in full above but passed here
    // as 2,147,483,647.
    if (CoinCollect* burst = CoinCollect::Inst())
        burst->BoombToCollect(amount > INT32_MAX ? INT32_MAX : static_cast<int>(amount), currency, {}, from);
}

}  // namespace game::rewards
