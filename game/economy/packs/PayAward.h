// The gift-pack model: one hindle per pack in table order, the pack the "not enough" window offers, and
// buying a pack with rewarded ads. (The currency mall builds on this.)
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/core/Modle.h"
#include "game/data/Enums.h"
#include "game/economy/packs/PayAwardHindle.h"

namespace game {

class PayAward : public Modle {
public:
    // The pack offered when no pack covers the amount: the biggest everyday pack.
    static constexpr int FallbackPack = 4;

    // Loads the "PayAward" record set; index = the pack's type.
    void Init() override;

    std::vector<std::unique_ptr<PayAwardHindle>> data;

    // The first pack in table order that can still be bought today, has a price text and grants at least `num`
    // of `currency`; otherwise the fallback pack (null only when the table is that short).
    PayAwardHindle* GetBestPay(std::int64_t num, Currency currency) const;
    // Index of `pack` in the table, or -1.
    int IndexOf(const PayAwardHindle* pack) const;

    // Buys `pack` with rewarded ads (only when the scene allows paying packs by ad): each completed ad counts
    // one view and runs `success`; the view that reaches the pack's ad count grants it, which runs `success`
    // once more.
    void OnPay(PayAwardHindle* pack, std::function<void()> success);
    // Grants a purchase: buy count, both currencies with their coin bursts, `success`, the analytics event.
    void Grant(PayAwardHindle* pack, const std::function<void()>& success);
    // Packs are paid by ads in this build (the scene switch isAllAD).
    static bool IsAllAD();
};

}  // namespace game
