// The gift packs' daily reset, free grants, claim times and the mall's red dot, on the shipped pack table.
#include "engine/core/Clock.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/packs/PayAward.h"
#include "tests/economy/EconomyFixture.h"

using engine::TimeSpan;
using game::DataManager;
using game::PayAward;
using game::PayAwardHindle;

namespace {

class GiftPackTest : public lktest::EconomyTest {
protected:
    PayAward* packs() { return DataManager::GetModle<PayAward>(); }
    PayAwardHindle* pack(int i) { return packs()->Get(i); }
    // The first pack of the table that matches.
    template <class F>
    PayAwardHindle* First(F pred) {
        for (auto& p : packs()->data)
            if (pred(*p)) return p.get();
        return nullptr;
    }
};

TEST_F(GiftPackTest, DailyResetClearsCountsRestartsWaitsAndKeepsTheStarterPack) {
    PayAwardHindle* timed = First([](const PayAwardHindle& p) { return p.IsTimed(); });
    PayAwardHindle* starter = First([](const PayAwardHindle& p) { return p.data.itemId == PayAwardHindle::NeverResetItem; });
    PayAwardHindle* popper = First([](const PayAwardHindle& p) { return p.data.popTimes > 0; });
    ASSERT_TRUE(timed && starter && popper);
    for (auto& p : packs()->data) {
        p->SetBuyTimes(1);
        p->SetAdTimes(1);
        p->SetPopTimes(0);
    }
    packs()->OnDailyReset();
    EXPECT_EQ(timed->BuyTimes(), 0);
    EXPECT_EQ(timed->GetAwardTime(), kNow.AddSeconds(timed->data.getTime));
    EXPECT_EQ(starter->BuyTimes(), 1);  // bought once, never offered again
    EXPECT_EQ(popper->PopTimes(), popper->data.popTimes);
    EXPECT_EQ(popper->AdTimes(), 1);  // ad views toward a purchase are kept
    const int timedIndex = timed->data.type, starterIndex = starter->data.type, wait = timed->data.getTime;
    Reload();  // stored, as the next start reads them
    EXPECT_EQ(pack(timedIndex)->GetAwardTime(), kNow.AddSeconds(wait));
    EXPECT_EQ(pack(starterIndex)->BuyTimes(), 1);
}

TEST_F(GiftPackTest, TimedPackOpensAfterItsWaitPlusTimeAwayAndStaysOpenUntilSoldOut) {
    packs()->OnDailyReset();
    PayAwardHindle* p = First([](const PayAwardHindle& h) { return h.IsTimed() && h.data.couldBuyTimes == 1; });
    ASSERT_NE(p, nullptr);
    packs()->ShiftTimes(TimeSpan::FromSeconds(300));  // five minutes away
    engine::Clock::SetManual(kNow.AddSeconds(p->data.getTime + 299));
    EXPECT_FALSE(p->IsCouldGet());
    engine::Clock::SetManual(kNow.AddSeconds(p->data.getTime + 300));
    EXPECT_TRUE(p->IsCouldGet());
    packs()->OnSpecialGet(p);
    EXPECT_FALSE(p->IsCouldBuy());
    // Sold out: time away no longer moves it.
    const engine::DateTime before = p->GetAwardTime();
    packs()->ShiftTimes(TimeSpan::FromSeconds(300));
    EXPECT_EQ(p->GetAwardTime(), before);
}

TEST_F(GiftPackTest, FreeGrantPaysBothCurrenciesOnlyWhenThere) {
    game::PlayerInfo& wallet = game::PlayerInfo::Inst();
    PayAwardHindle* coinsOnly = First([](const PayAwardHindle& p) { return p.IsTimed() && p.data.foodNum == 0; });
    PayAwardHindle* gift = pack(PayAward::DailyGiftPack);
    ASSERT_TRUE(coinsOnly && gift);
    const auto coins = wallet.Coin(), money = wallet.Money();
    packs()->OnSpecialGet(coinsOnly);
    packs()->OnSpecialGet(gift);
    EXPECT_EQ(wallet.Coin(), coins + coinsOnly->data.coinNum + gift->data.coinNum);
    EXPECT_EQ(wallet.Money(), money + gift->data.foodNum);
    EXPECT_EQ(gift->BuyTimes(), 1);
}

TEST_F(GiftPackTest, RedDotFollowsTheFreePacks) {
    packs()->FirstLaunch();
    EXPECT_EQ(pack(PayAward::DailyGiftPack)->GetAwardTime(), kNow.Date().AddDays(1));
    packs()->OnDailyReset();  // timed packs wait from now; the daily gift waits for tomorrow
    EXPECT_FALSE(packs()->IsShowRed());
    // A paid pack that could be bought never lights it.
    EXPECT_FALSE(pack(0)->IsTimed());
    engine::Clock::SetManual(kNow.Date().AddDays(1));
    EXPECT_TRUE(packs()->IsShowRed());
    packs()->OnSpecialGet(pack(PayAward::DailyGiftPack));
    for (PayAwardHindle* t : packs()->GetTimeAward()) t->SetBuyTimes(t->data.couldBuyTimes);
    EXPECT_FALSE(packs()->IsShowRed());
}

}  // namespace
