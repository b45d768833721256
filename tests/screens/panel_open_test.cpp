// The opening story: typing speed, the two taps, taps ignored while the curtains open, and the action at the end.
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"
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

TEST_F(PanelOpenTest, TypesTenCharactersASecondIntoTheWholeLaidOutStory) {
    PanelOpen* open = Open();
    game->StepSeconds(1.0);
    // The label holds the whole story from the start (laid out once); only the shown count grows.
    EXPECT_EQ(open->text->text(), LanguageManager::GetLanguage("kcwa"));
    // The typing lasts the stored text's length / 10 s (colour tags included), over the characters shown.
    std::u32string story = engine::DecodeUtf8(open->text->text());
    float shown = static_cast<float>(engine::ParseRichText(story, true, {}).size());
    EXPECT_NEAR(open->text->visibleCharacters, shown / (story.size() / 10.0f), 1);
    EXPECT_TRUE(open->tweener.IsActive());
}

TEST_F(PanelOpenTest, TheHintGoesWhenTheCurtainsStartToOpen) {
    PanelOpen* open = Open();
    game->StepSeconds(60);  // typed to the end on its own: the hint is still up
    EXPECT_TRUE(open->skip->activeSelf());
    open->Btn_Click();
    EXPECT_TRUE(open->isMove);
    EXPECT_FALSE(open->skip->activeSelf());
}

TEST_F(PanelOpenTest, FirstTapFinishesTypingSecondOpensTheCurtainsLaterTapsAreIgnored) {
    PanelOpen* open = Open();
    game->Step(2);
    open->Btn_Click();
    EXPECT_EQ(open->text->text(), LanguageManager::GetLanguage("kcwa"));
    EXPECT_EQ(open->text->visibleCharacters, -1) << "the whole story shows";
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
