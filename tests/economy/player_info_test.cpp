// Wallet: defaults of a fresh store, payments and earnings, notifications, IsEnough and the stored balances.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "game/data/SPrefStore.h"
#include "game/economy/PlayerInfo.h"
#include "tests/data/TempProfile.h"

using namespace game;

namespace {

// The wallet is a singleton that loads its balances from the preference store, so the tests
// control it by deciding what the store holds when Inst() next builds it. The fixture gives each
// test an empty in-memory store and drops the instance before and after. Within a test,
// ResetInst() alone plays a restart: the object goes, the store stays.
class PlayerInfoTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerInfo::ResetInst(); }
    // Runs before prefs is destroyed, so no wallet loaded from this store is left for the next
    // test.
    void TearDown() override { PlayerInfo::ResetInst(); }
    lktest::ScopedMemoryPrefs prefs;
};

TEST_F(PlayerInfoTest, FreshStoreGivesTheDefaults) {
    PlayerInfo& p = PlayerInfo::Inst();
    EXPECT_EQ(p.Coin(), 5000);
    EXPECT_EQ(p.Money(), 100);
    EXPECT_EQ(p.PlayerName(), "聚香居");
    EXPECT_FALSE(p.HasAgreement());
    EXPECT_TRUE(p.IsShowRed());
    EXPECT_EQ(p.BornTime(), engine::DateTime::MinValue());
    EXPECT_TRUE(p.IsEnough(5000, Currency::Coin));
    EXPECT_FALSE(p.IsEnough(5001, Currency::Coin));
    // IsEnough refuses a currency it doesn't know, even for an amount of 1, whereas CoinDeal books
    // such a currency as money.
    EXPECT_FALSE(p.IsEnough(1, 2));
    EXPECT_FALSE(p.IsEnough(1, -1));
}

TEST_F(PlayerInfoTest, DealsPayEarnAndNotifyOnlyOnSuccess) {
    PlayerInfo& p = PlayerInfo::Inst();
    std::vector<std::pair<Currency, std::int64_t>> heard;
    p.CoinAction.Add([&](Currency c, std::int64_t v) { heard.emplace_back(c, v); });
    p.SetCoin(100);
    // Only what the deals below announce should be in the list, not anything heard from setting
    // the balance.
    heard.clear();

    // A payment one above the balance is refused whole: nothing is deducted and no listener is
    // called.
    EXPECT_FALSE(p.CoinDeal(-101, Currency::Coin));
    EXPECT_EQ(p.Coin(), 100);
    EXPECT_TRUE(heard.empty());

    EXPECT_TRUE(p.CoinDeal(-100, Currency::Coin));
    EXPECT_EQ(p.Coin(), 0);
    EXPECT_TRUE(p.CoinDeal(0, Currency::Money));  // an unchanged balance is still announced
    EXPECT_TRUE(p.CoinDeal(25, 7));                // any currency but 0 is money
    EXPECT_EQ(p.Money(), 125);
    // Listeners get the new balance, not the amount dealt: the 25 earned arrives as 100 + 25 =
    // 125. The refused payment leaves no entry.
    EXPECT_EQ(heard, (std::vector<std::pair<Currency, std::int64_t>>{
                         {Currency::Coin, 0}, {Currency::Money, 100}, {Currency::Money, 125}}));
}

TEST_F(PlayerInfoTest, ExtremeDealsNeitherOverflowNorWrap) {
    PlayerInfo& p = PlayerInfo::Inst();
    constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
    // The smallest 32-bit value has no positive counterpart in 32 bits, so it is widened before
    // negation. The payment is 2147483648: a balance of 2147483647 can't cover it, and one more
    // leaves exactly 0.
    p.SetCoin(-static_cast<std::int64_t>(kMin32) - 1);  // one short of the biggest payment
    EXPECT_FALSE(p.CoinDeal(kMin32, Currency::Coin));
    p.SetCoin(-static_cast<std::int64_t>(kMin32));
    EXPECT_TRUE(p.CoinDeal(kMin32, Currency::Coin));
    EXPECT_EQ(p.Coin(), 0);
    // Earnings stop at the 64-bit limit rather than turning the balance negative.
    p.SetMoney(std::numeric_limits<std::int64_t>::max() - 5);
    // Only 5 fits below the limit, yet the deal still succeeds and the rest of the 100 is dropped.
    EXPECT_TRUE(p.CoinDeal(100, Currency::Money));
    EXPECT_EQ(p.Money(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(PlayerInfoTest, EveryChangeIsStoredAndReadBackAfterARestart) {
    {
        // The inner block keeps p out of reach once ResetInst() below has discarded the object it
        // refers to.
        PlayerInfo& p = PlayerInfo::Inst();
        std::string heardName;
        p.NameAction.Add([&](const std::string& n) { heardName = n; });
        ASSERT_TRUE(p.CoinDeal(-1234, Currency::Coin));
        ASSERT_TRUE(p.CoinDeal(50, Currency::Money));
        p.SetPlayerName("Lantern");
        EXPECT_EQ(heardName, "Lantern");
        p.SetHasAgreement(true);
        p.SetBornTime(engine::DateTime(630'000'000'000'000'000));
        p.SetCaishenCollectTimes(3);
        p.SetIsShowRed(false);
        p.SetShop({"c_mpdf", "h_cyg"});
        p.SetShopUpdateTime(engine::DateTime(640'000'000'000'000'000));
    }
    // The balance is kept as decimal text and is already there without an explicit save: 5000 -
    // 1234 = 3766.
    EXPECT_EQ(SPrefStore::GetString("G_Coin_Index"), "3766");
    PlayerInfo::ResetInst();
    PlayerInfo& again = PlayerInfo::Inst();
    EXPECT_EQ(again.Coin(), 3766);
    EXPECT_EQ(again.Money(), 150);
    EXPECT_EQ(again.PlayerName(), "Lantern");
    EXPECT_TRUE(again.HasAgreement());
    EXPECT_EQ(again.BornTime(), engine::DateTime(630'000'000'000'000'000));
    EXPECT_EQ(again.CaishenCollectTimes(), 3);
    EXPECT_FALSE(again.IsShowRed());
    EXPECT_EQ(again.StoredShop(), (std::vector<std::string>{"c_mpdf", "h_cyg"}));
    EXPECT_EQ(again.ShopUpdateTime(), engine::DateTime(640'000'000'000'000'000));
}

TEST_F(PlayerInfoTest, AStoredBalanceThatDoesNotParseFallsBackToTheDefault) {
    // Written before the first Inst() call, so the wallet meets the bad text while loading; it
    // takes the default, not 0.
    SPrefStore::SetString("G_Coin_Index", "lots");
    EXPECT_EQ(PlayerInfo::Inst().Coin(), 5000);
}

}  // namespace
