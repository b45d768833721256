// The gift-pack model: the pack lookup, ad purchases, free packs and the daily reset.
#include "game/economy/packs/PayAward.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/ScriptMain.h"
#include "game/data/LocalDataBase.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/PlayerInfo.h"
#include "game/platform/analytics/SDK_GA_Manager.h"
#include "game/ui/feedback/CoinCollect.h"

namespace game {

// Holds the gift packs and applies what buying, claiming and the daily reset do to them. Init
// turns each table row into an owned hindle, and the lookups hand out raw pointers to these. A
// paid pack goes through OnPay, which counts ad views and calls Grant at the required number; a
// free pack goes through OnSpecialGet. Both paths raise the buy count and credit balances through
// AddBalance, while the coin bursts are only display.
void PayAward::Init() {
    LocalPayAward local;
    local.LoadByName("PayAward");
    // Clearing destroys the old hindles, so pointers obtained before a second Init become invalid.
    data.clear();
    for (PayAwardData& row : local.data) data.push_back(std::make_unique<PayAwardHindle>(std::move(row)));
}

PayAwardHindle* PayAward::GetBestPay(std::int64_t num, Currency currency) const {
    for (const auto& pack : data) {
        if (!pack->IsCouldBuy() || pack->data.payStr.empty()) continue;
        const std::int64_t grants = currency == Currency::Coin ? pack->data.coinNum : pack->data.foodNum;
        // Table order decides, not the closest fit: for 300, packs granting 100, 1000 and 500 in
        // that order yield the one with 1000.
        if (grants >= num) return pack.get();
    }
    // The fallback skips the filters above, so it may be sold out or have no price text. It needs
    // at least five rows.
    if (FallbackPack < static_cast<int>(data.size())) return data[FallbackPack].get();
    return nullptr;
}

int PayAward::IndexOf(const PayAwardHindle* pack) const {
    for (size_t i = 0; i < data.size(); ++i)
        if (data[i].get() == pack) return static_cast<int>(i);
    return -1;
}

bool PayAward::IsAllAD() {
    ScriptMain* main = ScriptMain::Inst();
    return main && main->isAllAD;
}

void PayAward::OnPay(PayAwardHindle* pack, std::function<void()> success) {
    // IsAllAD is true only when the main controller exists, which is why the next line uses Inst()
    // without a null test.
    if (!pack || !IsAllAD()) return;
    ScriptMain::Inst()->WatchAd(
        ScriptMain::goumailibao,
        [this, pack, success] {
            pack->SetAdTimes(pack->AdTimes() + 1);
            if (success) success();
            // With adTimes at 3, the third view runs success, resets the counter and grants, so
            // success runs four times over the three ads.
            if (pack->AdTimes() >= pack->data.adTimes) {
                // Reset before Grant, so the callback inside it already sees zero views and the
                // next purchase starts afresh.
                pack->SetAdTimes(0);
                Grant(pack, success);
            }
        },
        {});
}

namespace {
void AddBalance(Currency currency, std::int64_t amount) {
    PlayerInfo& p = PlayerInfo::Inst();
    const std::int64_t before = p.Balance(currency);
    // The sum is capped instead of overflowing: a balance of INT64_MAX - 5 plus 10 stays at
    // INT64_MAX. Testing amount > 0 first matters, since subtracting a negative amount from
    // INT64_MAX would itself overflow.
    const std::int64_t after = amount > 0 && before > INT64_MAX - amount ? INT64_MAX : before + amount;
    if (currency == Currency::Coin)
        p.SetCoin(after);
    else
        p.SetMoney(after);
}

// Only the burst is clipped to the int range; the balance receives the full amount.
int BurstCount(std::int64_t amount) { return amount > INT32_MAX ? INT32_MAX : static_cast<int>(amount); }
}  // namespace

void PayAward::Grant(PayAwardHindle* pack, const std::function<void()>& success) {
    pack->SetBuyTimes(pack->BuyTimes() + 1);
    AddBalance(Currency::Coin, pack->data.coinNum);
    AddBalance(Currency::Money, pack->data.foodNum);
    if (CoinCollect* burst = CoinCollect::Inst()) {
        burst->BoombToCollect(BurstCount(pack->data.coinNum), Currency::Coin);
        burst->BoombToCollect(BurstCount(pack->data.foodNum), Currency::Money);
    }
    // Runs after the buy count and balances are updated, so the callback can read the new values.
    if (success) success();
    SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::CurrencyMall_Buy,
                                         std::map<std::string, std::string>{{"商品编号", std::to_string(pack->data.type)}});
}

void PayAward::OnSpecialGet(PayAwardHindle* pack) {
    if (!pack) return;
    pack->SetBuyTimes(pack->BuyTimes() + 1);
    CoinCollect* burst = CoinCollect::Inst();
    AddBalance(Currency::Coin, pack->data.coinNum);
    if (burst) burst->BoombToCollect(BurstCount(pack->data.coinNum), Currency::Coin);
    if (pack->data.foodNum > 0) {
        AddBalance(Currency::Money, pack->data.foodNum);
        if (burst) burst->BoombToCollect(BurstCount(pack->data.foodNum), Currency::Money);
    }
    // Comes after the buy count changes, because IsShowRed depends on it through IsCouldGet.
    EconomyHooks::Get().RedPointUpdate(EconomyRedPoint::Currency);
    SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::CurrencyMall_Get);
}

std::vector<PayAwardHindle*> PayAward::GetTimeAward() const {
    std::vector<PayAwardHindle*> out;
    for (const auto& pack : data)
        if (pack->IsTimed()) out.push_back(pack.get());
    return out;
}

void PayAward::OnDailyReset() {
    for (const auto& pack : data) pack->ResetBuyTimes();
}

bool PayAward::IsShowRed() const {
    for (const auto& pack : data)
        if ((pack->IsTimed() || pack->data.type == DailyGiftPack) && pack->IsCouldGet()) return true;
    return false;
}

void PayAward::ShiftTimes(engine::TimeSpan gap) {
    // Sold-out packs keep their time. For the others, a claim due at 10:00 with a gap of two hours
    // moves to 12:00.
    for (PayAwardHindle* pack : GetTimeAward())
        if (pack->IsCouldBuy()) pack->SetGetAwardTime(pack->GetAwardTime() + gap);
}

void PayAward::FirstLaunch() {
    // Date() drops the time of day, so a first launch at 23:50 waits ten minutes, not a full day.
    // A table too short for the gift is left unchanged.
    if (PayAwardHindle* gift = Get(DailyGiftPack)) gift->SetGetAwardTime(engine::Clock::Now().Date().AddDays(1));
}

}  // namespace game
