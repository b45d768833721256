// The dish dialog on the running game: an upgrade paid by the not-enough window's ad lands on the dish it was
// asked for, once.
#include <gtest/gtest.h>

#include "engine/platform/AdSdk.h"
#include "engine/ui/Button.h"
#include "engine/platform/DesktopAdSdk.h"
#include "game/core/DataManager.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/dishes/Dish.h"
#include "game/economy/dishes/DishItem.h"
#include "game/economy/dishes/PanelDish.h"
#include "game/economy/dishes/PanelMenu.h"
#include "game/economy/packs/PanelAdGet.h"
#include "game/ui/UIManager.h"
#include "tests/sim/ShellGame.h"

namespace {

class PanelDishTest : public lktest::ShellGameTest {
protected:
    // Finds a menu row by its object name, which is the dish id. It searches just the rows the
    // list currently shows, so a dish outside that range gives null and the caller has to check.
    game::DishItem* Row(const std::string& id) {
        auto* menu = game::UIManager::GetUI<game::PanelMenu>();
        for (int i : menu->list->ShownIndices()) {
            engine::GameObject* row = menu->list->ShownItem(i);
            if (row && row->name() == id) return row->GetComponent<game::DishItem>();
        }
        return nullptr;
    }
    void SettleAd() {
        // Alternates flushing the ad SDK with a game step, so that work started by the ad's result
        // gets frames to finish in.
        for (int i = 0; i < 10; ++i) {
            engine::AdSdk::Get().Flush();
            game->Step();
        }
    }
};

TEST_F(PanelDishTest, AnAdPaidUpgradeRaisesTheDishAskedForEvenAfterTheDialogMovedOn) {
    // Casting to a reference throws if another SDK is installed, which stops the test at once.
    dynamic_cast<engine::DesktopAdSdk&>(engine::AdSdk::Get()).SetMode(engine::DesktopAdSdk::Mode::Success);
    // A new wallet holds 5000 coins, so this leaves exactly 0 and the upgrade cannot be paid.
    ASSERT_TRUE(game::PlayerInfo::Inst().CoinDeal(-5000, game::Currency::Coin));
    game::UIManager::OpenUIWindow<game::PanelMenu>();
    game->Step(2);
    game::DishItem* first = Row("c_myss");
    game::DishItem* second = Row("js_kl");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    auto* dialog = game::UIManager::OpenUIWindow<game::PanelDish>();
    dialog->ShowDish(first);
    dialog->Btn_Upgrade();  // no coins: the not-enough window opens
    auto* adget = game::UIManager::GetUI<game::PanelAdGet>();
    ASSERT_NE(adget, nullptr);
    // Changes the dialog's current dish between the request and the payment. The upgrade must stay
    // tied to the first dish.
    dialog->ShowDish(second);  // the player looks at another dish before the ad
    adget->GetButton("Ad")->onClick.Invoke();
    SettleAd();
    game::Dish* dishes = game::DataManager::GetModle<game::Dish>();
    EXPECT_EQ(dishes->Get("c_myss")->Level(), 1);
    EXPECT_EQ(dishes->Get("js_kl")->Level(), 0);
    // The ad paid for the upgrade itself, so no coins are left over from it.
    EXPECT_EQ(game::PlayerInfo::Inst().Coin(), 0);
}

}  // namespace
