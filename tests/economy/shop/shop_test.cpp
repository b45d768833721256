// The recipe shop's offer: drawn once, kept for five minutes (also across a restart), then renewed.
#include "game/economy/PlayerInfo.h"
#include "game/economy/dishes/Dish.h"
#include "tests/economy/EconomyFixture.h"

using game::PlayerInfo;

namespace {

class ShopTest : public lktest::EconomyTest {};

TEST_F(ShopTest, FirstOpeningDrawsAndStoresTheOfferWithTheTime) {
    EXPECT_TRUE(PlayerInfo::Inst().PeekShop().empty());
    auto offer = PlayerInfo::Inst().GetShop();
    ASSERT_EQ(offer.size(), 6u);
    EXPECT_EQ(offer[0], game::Dish::GuideShopDish);  // tutorial not done on a new game
    EXPECT_EQ(PlayerInfo::Inst().StoredShop(), offer);
    EXPECT_EQ(PlayerInfo::Inst().ShopUpdateTime(), kNow);
}

TEST_F(ShopTest, TheOfferStandsForFiveMinutesAlsoAfterARestart) {
    SetGuideComplete(true);
    const auto offer = PlayerInfo::Inst().GetShop();
    engine::Clock::SetManual(kNow + engine::TimeSpan::FromSeconds(299));
    EXPECT_EQ(PlayerInfo::Inst().GetShop(), offer);
    Reload();
    EXPECT_EQ(PlayerInfo::Inst().PeekShop(), offer);
    EXPECT_EQ(PlayerInfo::Inst().GetShop(), offer);
    // Peeking never draws, even once the offer is due.
    engine::Clock::SetManual(kNow + engine::TimeSpan::FromMinutes(5));
    EXPECT_EQ(PlayerInfo::Inst().PeekShop(), offer);
    const auto renewed = PlayerInfo::Inst().GetShop();
    EXPECT_NE(renewed, offer);
    EXPECT_EQ(PlayerInfo::Inst().ShopUpdateTime(), kNow + engine::TimeSpan::FromMinutes(5));
    // A restart long after the last offer draws again on the first read.
    Reload();
    engine::Clock::SetManual(kNow + engine::TimeSpan::FromHours(2));
    EXPECT_NE(PlayerInfo::Inst().GetShop(), renewed);
}

}  // namespace
