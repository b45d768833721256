// The home screen's level badge: every level's number, one digit or two, fits the plain plate in the middle
// of the badge's star instead of running over its points.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/economy/level/Restaurant.h"
#include "game/screens/home/PanelHome.h"
#include "game/ui/UIManager.h"
#include "tests/sim/ShellGame.h"

using namespace game;

namespace {

// The badge picture is drawn 112 units wide with a plate 46 across in its middle.
constexpr float kPlateShare = 46.0f / 112.0f;

class LevelBadgeTest : public lktest::ShellGameTest {};

TEST_F(LevelBadgeTest, EveryLevelNumberFitsThePlate) {
    PanelHome* home = UIManager::GetUI<PanelHome>();
    ASSERT_NE(home, nullptr);
    engine::Text* number = home->levelText.get();
    ASSERT_NE(number, nullptr);
    const float plate = number->gameObject()->parent()->rect().Size().x * kPlateShare;
    Restaurant* restaurant = DataManager::GetModle<Restaurant>();
    const int levels = static_cast<int>(restaurant->data.size());
    ASSERT_GE(levels, 10) << "the game has two-digit levels";
    int singleDigitSize = 0;
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE(level + 1);
        restaurant->SetLevel(level);
        home->RefreshLevel();
        EXPECT_EQ(number->text(), std::to_string(level + 1));
        EXPECT_LE(number->PreferredWidth(), plate);
        if (level == 0) singleDigitSize = number->fontSize;
        if (level < 9) {
            EXPECT_EQ(number->fontSize, singleDigitSize) << "one digit keeps the full size";
        }
    }
    // Back to one digit: the full size comes back.
    restaurant->SetLevel(0);
    home->RefreshLevel();
    EXPECT_EQ(number->fontSize, singleDigitSize);
}

}  // namespace
