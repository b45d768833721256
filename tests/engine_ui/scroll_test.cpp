// Drags through the event system on a scroll view: threshold, drag over buttons, inertia, elastic and clamped edges.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine_ui/UiFixture.h"

using namespace engine;

namespace {

class ScrollTest : public lktest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A 600x800 view at the centre with 2000-unit-tall content hanging from its top edge.
        view = MakeImage("View", canvas, {540, 960}, {600, 800});
        view->AddComponent<RectMask2D>();
        content = view->CreateChild("Content");
        auto& rt = content->rect();
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {0, 2000};
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        // A button in the content near the view's top.
        button = MakeImage("Button", content, {540, 1300}, {400, 100});
        clicks = 0;
        button->AddComponent<Button>()->onClick.Add([this] { ++clicks; });
        Step();
    }
    float ContentY() const { return content->rect().anchoredPosition.y; }

    GameObject* view = nullptr;
    GameObject* content = nullptr;
    GameObject* button = nullptr;
    ScrollRect* scroll = nullptr;
    int clicks = 0;
};

TEST_F(ScrollTest, DragOverButtonScrollsAndDoesNotClick) {
    Drag({540, 1300}, {540, 1600}, 10);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(ContentY(), 250);  // follows the finger from where the drag began
    EXPECT_LT(ContentY(), 340);
    EXPECT_FALSE(button->GetComponent<Button>()->isPressed());
}

TEST_F(ScrollTest, MovementBelowThresholdClicksAndDoesNotScroll) {
    float before = ContentY();
    Drag({540, 1300}, {540, 1300 + events->dragThreshold * 0.6f}, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ContentY(), before);
}

TEST_F(ScrollTest, FlickKeepsMovingThenSlowsDown) {
    // A fast flick: 300 units in 3 frames, released without stopping.
    Drag({540, 1000}, {540, 1300}, 3);
    float atRelease = ContentY();
    Step(5);
    float later = ContentY();
    EXPECT_GT(later, atRelease + 20);
    Step(600);
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_LE(ContentY(), 2000 - 800 + 0.5f);  // came to rest inside the content
}

TEST_F(ScrollTest, ElasticPullsBackAndClampedStopsAtTheEdge) {
    // Pulling the top edge down: elastic lets it stretch (less than the finger) and springs back.
    Drag({540, 1100}, {540, 800}, 10);
    EXPECT_LT(ContentY(), -5);
    EXPECT_GT(ContentY(), -300);
    Step(120);
    EXPECT_NEAR(ContentY(), 0, 0.5f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({540, 1100}, {540, 800}, 10);
    EXPECT_NEAR(ContentY(), 0, 0.01f);
    // Past the far end it stops at the last row.
    Drag({540, 700}, {540, 1500}, 4);
    Drag({540, 700}, {540, 1500}, 4);
    Step(300);
    EXPECT_NEAR(ContentY(), 1200, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 0.001f);
}

TEST_F(ScrollTest, WheelAndNormalizedPosition) {
    scroll->setVerticalNormalizedPosition(0);
    Step();
    EXPECT_NEAR(ContentY(), 1200, 0.01f);
    scroll->setVerticalNormalizedPosition(1);
    Step();
    EXPECT_NEAR(ContentY(), 0, 0.01f);
    events->Scroll({540, 960}, {0, -2});  // wheel down shows what is below
    Step();
    EXPECT_NEAR(ContentY(), 2 * scroll->scrollSensitivity, 0.01f);
}

}  // namespace
