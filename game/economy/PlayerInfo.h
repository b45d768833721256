// The player's wallet and profile: both currencies, the restaurant's name and the small counters kept with them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/ui/Listeners.h"
#include "game/core/Singleton.h"
#include "game/data/Enums.h"
#include "game/data/SPrefStore.h"

namespace game {

class PlayerInfo : public Singleton<PlayerInfo> {
public:
    static constexpr const char* CoinIndex = "G_Coin_Index";
    static constexpr const char* MoneyIndex = "G_Money_Index";
    static constexpr const char* PlayerNameIndex = "G_PlayerName";

    // Reads every stored value (the shop fields are read on demand).
    PlayerInfo();

    // Called after every change of either currency, with the new balance.
    engine::Listeners<Currency, std::int64_t> CoinAction;
    // Called after every change of the restaurant's name.
    engine::Listeners<const std::string&> NameAction;

    std::int64_t Coin() const { return coin; }
    std::int64_t Money() const { return money; }
    // Sets the balance without a check (fixed rewards), stores it and notifies.
    void SetCoin(std::int64_t value);
    void SetMoney(std::int64_t value);
    std::int64_t Balance(Currency currency) const { return currency == Currency::Coin ? coin : money; }

    // A negative deal is a payment and fails (false, nothing changes, no notification) when the balance is
    // short; a zero or positive deal is an earning and always succeeds. Currency 0 is coins, any other money.
    bool CoinDeal(std::int32_t deal, Currency currency);
    bool CoinDeal(std::int32_t deal, int currency);
    // The balance is at least `del`; false for a currency other than 0 and 1.
    bool IsEnough(std::int64_t del, Currency currency) const;
    bool IsEnough(std::int64_t del, int currency) const;

    const std::string& PlayerName() const { return playerName; }
    void SetPlayerName(const std::string& name);
    // The name to show: the stored one, or the language's own default name while it is still the stored
    // default (not renamed), so an English player sees an English name.
    std::string ShownName() const;
    static constexpr const char* DefaultNameKey = "restaurant_default_name";
    engine::DateTime BornTime() const { return bornTime; }
    void SetBornTime(engine::DateTime when);
    bool HasAgreement() const { return hasAgreement; }
    void SetHasAgreement(bool agreed);
    std::int32_t CaishenCollectTimes() const { return caishenCollectTimes; }
    void SetCaishenCollectTimes(std::int32_t times);
    bool IsShowRed() const { return isShowRed; }
    void SetIsShowRed(bool show);
    // The recipe shop's offer as stored, and its last refresh (MinValue when never).
    std::vector<std::string> StoredShop() const;
    void SetShop(const std::vector<std::string>& dishIds);
    engine::DateTime ShopUpdateTime() const;
    void SetShopUpdateTime(engine::DateTime when);
    // The recipe shop's offer, renewed when five minutes have passed since the last renewal (or none is held).
    const std::vector<std::string>& GetShop();
    // A new offer of six dishes from the dish model, stored with the current time.
    void UpdateShopItem();
    // The offer as it stands, never drawing a new one (what the QA console shows); empty before the first.
    std::vector<std::string> PeekShop() const;
    static constexpr int ShopSize = 6;
    static constexpr int ShopRefreshMinutes = 5;
    static constexpr int ShopRefreshMoney = 10;

private:
    void SetBalance(Currency currency, std::int64_t value);

    std::int64_t coin = 0;
    std::int64_t money = 0;
    std::string playerName;
    engine::DateTime bornTime = engine::DateTime::MinValue();
    bool hasAgreement = false;
    std::int32_t caishenCollectTimes = 0;
    bool isShowRed = true;
    // The offer held in memory once read or drawn (the store keeps the same).
    std::vector<std::string> shop;
    bool hasShop = false;
};

}  // namespace game
