// The gift packs as the "not enough" window sees them: which pack covers a shortfall.
#include "game/economy/packs/PayAward.h"
#include "tests/economy/EconomyFixture.h"

using game::Currency;
using game::DataManager;
using game::PayAward;

namespace {

class PayAwardTest : public lktest::EconomyTest {
protected:
    PayAward* packs() { return DataManager::GetModle<PayAward>(); }
    int Best(std::int64_t num, Currency c) { return packs()->IndexOf(packs()->GetBestPay(num, c)); }
};

TEST_F(PayAwardTest, BestPayIsTheFirstBuyablePricedPackThatCovers) {
    ASSERT_GT(packs()->data.size(), 4u);
    struct Case {
        std::int64_t num;
        Currency currency;
        int pack;
    } cases[] = {
        {250, Currency::Coin, 0},
        {20'000, Currency::Coin, 0},
        {20'001, Currency::Coin, 1},
        {10, Currency::Money, 1},
        {21, Currency::Money, 3},
        {4'000'000'000LL, Currency::Coin, PayAward::FallbackPack},  // nothing covers it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(Best(c.num, c.currency), c.pack);
    }
    // A pack sold out for today is passed over; a free pack (no price) is never offered.
    packs()->data[0]->SetBuyTimes(packs()->data[0]->data.couldBuyTimes);
    EXPECT_EQ(Best(250, Currency::Coin), 1);
    for (const auto& p : packs()->data) {
        if (p->data.payStr.empty()) {
            EXPECT_NE(Best(p->data.coinNum, Currency::Coin), p->data.type);
        }
    }
    Reload();
    EXPECT_EQ(Best(250, Currency::Coin), 1);  // the buy count is stored
}

}  // namespace
