// The gift-pack model: one hindle per pack in table order, the pack the "not enough" window offers, buying
// a pack with rewarded ads, the free packs and the daily reset the currency mall relies on.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "game/core/Modle.h"
#include "game/data/Enums.h"
#include "game/economy/packs/PayAwardHindle.h"

namespace game {

class PayAward : public Modle {
public:
    // The pack offered when no pack covers the amount: the biggest everyday pack.
    static constexpr int FallbackPack = 4;
    // The free daily gift: first claimable the day after the first launch, shown until claimed.
    static constexpr int DailyGiftPack = 12;
    // The discount offer; buying it closes the discount pop-up.
    static constexpr int DiscountPack = 13;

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
    // A free pack (timed, or the daily gift): buy count, its currencies with their bursts, the mall's dot.
    void OnSpecialGet(PayAwardHindle* pack);
    // The timed packs (their claim times move with time spent away).
    std::vector<PayAwardHindle*> GetTimeAward() const;
    // Every pack's daily reset.
    void OnDailyReset();
    // A timed pack or the daily gift can be claimed now (the mall's red dot).
    bool IsShowRed() const;
    // Time away does not count: the timed packs that can still be bought wait `gap` longer.
    void ShiftTimes(engine::TimeSpan gap);
    // The first launch: the daily gift opens tomorrow at 00:00.
    void FirstLaunch();
    PayAwardHindle* Get(int index) const {
        return index >= 0 && index < static_cast<int>(data.size()) ? data[index].get() : nullptr;
    }
    // Packs are paid by ads in this build (the scene switch isAllAD).
    static bool IsAllAD();
    // Whether packs can be paid with money. The game ships no payment service, so this is false and, without
    // ad mode, the pay paths stay inert.
    static bool HasMoneyPayment() { return false; }
};

}  // namespace game
