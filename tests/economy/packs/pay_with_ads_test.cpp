// Buying a gift pack with rewarded ads on the running game: each ad counts one view, the last view grants it.
#include <gtest/gtest.h>

#include "engine/platform/AdSdk.h"
#include "engine/platform/DesktopAdSdk.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/packs/PayAward.h"
#include "tests/sim/ShellGame.h"

namespace {

class PayWithAdsTest : public lktest::ShellGameTest {
protected:
    // One ad asked for and answered.
    void WatchOne(game::PayAwardHindle* pack) {
        game::DataManager::GetModle<game::PayAward>()->OnPay(pack, [this] { ++successes; });
        for (int i = 0; i < 10; ++i) {
            engine::AdSdk::Get().Flush();
            game->Step();
        }
    }
    int successes = 0;
};

TEST_F(PayWithAdsTest, APackOfThreeAdsIsGrantedOnceOnTheThirdAndCountsStartAgain) {
    auto* ads = dynamic_cast<engine::DesktopAdSdk*>(&engine::AdSdk::Get());
    ASSERT_NE(ads, nullptr);
    ads->SetMode(engine::DesktopAdSdk::Mode::Success);
    game::ScriptMain::Inst()->isAllAD = true;
    game::PayAwardHindle* pack = game::DataManager::GetModle<game::PayAward>()->data[game::PayAward::FallbackPack].get();
    ASSERT_EQ(pack->data.adTimes, 3);
    const std::int64_t coins = game::PlayerInfo::Inst().Coin();
    const std::int64_t money = game::PlayerInfo::Inst().Money();

    WatchOne(pack);
    WatchOne(pack);
    EXPECT_EQ(pack->AdTimes(), 2);
    EXPECT_EQ(pack->BuyTimes(), 0);
    EXPECT_EQ(game::PlayerInfo::Inst().Coin(), coins);
    WatchOne(pack);
    EXPECT_EQ(pack->AdTimes(), 0);
    EXPECT_EQ(pack->BuyTimes(), 1);
    EXPECT_EQ(game::PlayerInfo::Inst().Coin(), coins + pack->data.coinNum);
    EXPECT_EQ(game::PlayerInfo::Inst().Money(), money + pack->data.foodNum);
    EXPECT_EQ(successes, 4);  // once per ad, and once more for the grant

    // Without ads as the pack payment nothing is asked for and nothing changes.
    game::ScriptMain::Inst()->isAllAD = false;
    WatchOne(pack);
    EXPECT_EQ(pack->AdTimes(), 0);
    EXPECT_EQ(successes, 4);
}

}  // namespace
