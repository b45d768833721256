// Wallet loading, deals and the write-through setters.
#include "game/economy/PlayerInfo.h"

#include <limits>

#include "engine/core/Clock.h"
#include "game/core/DataManager.h"
#include "game/core/StartupHooks.h"
#include "game/data/LanguageManager.h"
#include "game/data/PrefKeys.h"
#include "game/economy/dishes/Dish.h"

namespace game {

namespace {
// Earnings stop at the 64-bit limit instead of wrapping round to a negative balance.
std::int64_t SaturatingAdd(std::int64_t balance, std::int64_t deal) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // Each limit is tested before adding, since signed overflow is undefined. With a balance of
    // kMax - 5 and a deal of 10, the balance exceeds kMax - 10, so the result is kMax.
    if (deal > 0 && balance > kMax - deal) return kMax;
    if (deal < 0 && balance < kMin - deal) return kMin;
    return balance + deal;
}

// A fresh boot starts from the stored balances, not from a wallet an earlier run left in memory.
const bool kResetWithProcess = StartupHooks::AddProcessReset([] { PlayerInfo::ResetInst(); });
}  // namespace

// Fields are assigned directly instead of through the setters, so loading neither writes the
// values back nor notifies listeners.
PlayerInfo::PlayerInfo() {
    coin = SPrefStore::GetLong(CoinIndex, PrefKeys::DefaultCoin);
    money = SPrefStore::GetLong(MoneyIndex, PrefKeys::DefaultMoney);
    playerName = SPrefStore::GetString(PlayerNameIndex, PrefKeys::DefaultPlayerName);
    hasAgreement = SPrefStore::GetBool(PrefKeys::G_hasAgreement, false);
    if (SPrefStore::HasKey(PrefKeys::born)) bornTime = SPrefStore::GetDateTime(PrefKeys::born, engine::DateTime::MinValue());
    isShowRed = SPrefStore::GetBool(PrefKeys::IsShowShopRed, true);
    caishenCollectTimes = SPrefStore::GetInt(PrefKeys::caishenCollect, 0);
}

// The field and the store are both updated before the listeners run, so a listener that reads
// Balance sees the new value. There is no range check and no test for an unchanged value, which
// still notifies.
void PlayerInfo::SetBalance(Currency currency, std::int64_t value) {
    if (currency == Currency::Coin) {
        coin = value;
        SPrefStore::SetLong(CoinIndex, value);
    } else {
        money = value;
        SPrefStore::SetLong(MoneyIndex, value);
    }
    CoinAction.Invoke(currency, value);
}

void PlayerInfo::SetCoin(std::int64_t value) { SetBalance(Currency::Coin, value); }
void PlayerInfo::SetMoney(std::int64_t value) { SetBalance(Currency::Money, value); }

// With a balance of 30, a deal of -50 returns false before anything is written, while -30 passes
// and leaves 0. A deal of 0 goes through SetBalance too, so it notifies.
bool PlayerInfo::CoinDeal(std::int32_t deal, Currency currency) {
    std::int64_t balance = Balance(currency);
    // The magnitude of the smallest 32-bit deal still fits in 64 bits.
    if (deal < 0 && balance < -static_cast<std::int64_t>(deal)) return false;
    SetBalance(currency, SaturatingAdd(balance, deal));
    return true;
}

bool PlayerInfo::CoinDeal(std::int32_t deal, int currency) {
    return CoinDeal(deal, currency == 0 ? Currency::Coin : Currency::Money);
}

bool PlayerInfo::IsEnough(std::int64_t del, Currency currency) const { return Balance(currency) >= del; }

bool PlayerInfo::IsEnough(std::int64_t del, int currency) const {
    // Must come before the cast: Balance treats whatever is not Coin as money, so a currency of 2
    // would otherwise be tested against the money balance.
    if (currency != 0 && currency != 1) return false;
    return IsEnough(del, static_cast<Currency>(currency));
}

void PlayerInfo::SetPlayerName(const std::string& name) {
    playerName = name;
    SPrefStore::SetString(PlayerNameIndex, name);
    NameAction.Invoke(playerName);
}

// The stored text alone decides, so a player who types exactly the default name still gets the
// translated one. An empty translation falls back to the stored name.
std::string PlayerInfo::ShownName() const {
    if (playerName != PrefKeys::DefaultPlayerName) return playerName;
    std::string local = LanguageManager::GetLanguage(DefaultNameKey);
    return local.empty() ? playerName : local;
}

void PlayerInfo::SetBornTime(engine::DateTime when) {
    bornTime = when;
    SPrefStore::SetDateTime(PrefKeys::born, when);
}

void PlayerInfo::SetHasAgreement(bool agreed) {
    hasAgreement = agreed;
    SPrefStore::SetBool(PrefKeys::G_hasAgreement, agreed);
}

void PlayerInfo::SetCaishenCollectTimes(std::int32_t times) {
    caishenCollectTimes = times;
    SPrefStore::SetInt(PrefKeys::caishenCollect, times);
}

void PlayerInfo::SetIsShowRed(bool show) {
    isShowRed = show;
    SPrefStore::SetBool(PrefKeys::IsShowShopRed, show);
}

std::vector<std::string> PlayerInfo::StoredShop() const {
    if (!SPrefStore::HasKey(PrefKeys::ShopItem)) return {};
    return SPrefStore::GetStringArray(PrefKeys::ShopItem, "", PrefKeys::ShopItemSplit);
}

void PlayerInfo::SetShop(const std::vector<std::string>& dishIds) {
    SPrefStore::SetStringArray(PrefKeys::ShopItem, dishIds, PrefKeys::ShopItemSplit);
}

engine::DateTime PlayerInfo::ShopUpdateTime() const {
    return SPrefStore::GetDateTime(PrefKeys::ShopUpdate, engine::DateTime::MinValue());
}

void PlayerInfo::SetShopUpdateTime(engine::DateTime when) { SPrefStore::SetDateTime(PrefKeys::ShopUpdate, when); }

// Returns a reference to the member, whose contents the next renewal replaces; copy it to keep an
// offer. An offer drawn at 12:00 is returned unchanged at 12:04 and replaced at 12:05, because the
// comparison includes the limit.
const std::vector<std::string>& PlayerInfo::GetShop() {
    const auto due = [this] {
        return engine::Clock::Now() - ShopUpdateTime() >= engine::TimeSpan::FromMinutes(ShopRefreshMinutes);
    };
    if (hasShop) {
        if (due()) UpdateShopItem();
    } else if (SPrefStore::HasKey(PrefKeys::ShopUpdate)) {
        if (due()) {
            UpdateShopItem();
        } else {
            // The first call of a run adopts the stored offer while it is still fresh, so a
            // restart does not draw new dishes early.
            shop = StoredShop();
            hasShop = true;
        }
    } else {
        UpdateShopItem();
    }
    return shop;
}

// Renews whatever the age of the current offer and restarts the five minutes. The stored time
// matters as much as the list: GetShop looks for that key to decide whether a stored offer can be
// reused.
void PlayerInfo::UpdateShopItem() {
    shop = DataManager::GetModle<Dish>()->GetRandomDish(ShopSize);
    hasShop = true;
    SetShop(shop);
    SetShopUpdateTime(engine::Clock::Now());
}

// Ignores the offer's age and leaves shop and hasShop as they are, so peeking does not affect the
// next GetShop.
std::vector<std::string> PlayerInfo::PeekShop() const { return hasShop ? shop : StoredShop(); }

}  // namespace game
