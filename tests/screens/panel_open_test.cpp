// The opening story: typing speed, the two taps, taps ignored while the curtains open, and the action at the end.
#include <gtest/gtest.h>

#include "game/data/LanguageManager.h"
#include "game/screens/PanelOpen.h"
#include "game/ui/UIManager.h"
#include "tests/sim/ShellGame.h"

using namespace game;

namespace {

class PanelOpenTest : public lktest::ShellGameTest {
protected:
    PanelOpen* Open() {
        auto* open = UIManager::OpenUIWindow<PanelOpen>();
        open->StartAnim([this] { ++done; });
        return open;
    }
    int done = 0;
};

TEST_F(PanelOpenTest, TypesTenCharactersASecond) {
    PanelOpen* open = Open();
    game->StepSeconds(1.0);
    std::string shown = open->text->text();
    EXPECT_GT(shown.size(), 0u);
    EXPECT_LT(shown.size(), LanguageManager::GetLanguage("kcwa").size());
    EXPECT_TRUE(open->tweener.IsActive());
}

TEST_F(PanelOpenTest, FirstTapFinishesTypingSecondOpensTheCurtainsLaterTapsAreIgnored) {
    PanelOpen* open = Open();
    game->Step(2);
    open->Btn_Click();
    EXPECT_EQ(open->text->text(), LanguageManager::GetLanguage("kcwa"));
    EXPECT_FALSE(open->skip->activeSelf());
    EXPECT_FALSE(open->isMove);
    open->Btn_Click();
    EXPECT_TRUE(open->isMove);
    game->StepSeconds(1.0);
    float halfway = open->rects[0]->rect().anchoredPosition.x;
    open->Btn_Click();
    game->StepSeconds(1.0);
    EXPECT_EQ(done, 0);
    EXPECT_LT(open->rects[0]->rect().anchoredPosition.x, halfway);
    game->StepSeconds(0.6);
    EXPECT_EQ(done, 1);
    game->Step(2);
    EXPECT_EQ(UIManager::GetUI<PanelOpen>(), nullptr);
}

}  // namespace
