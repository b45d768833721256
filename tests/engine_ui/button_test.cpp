// Taps through the event system: button clicks, press tint, blocking and bubbling.
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/input/PointerHandlers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine_ui/UiFixture.h"

using namespace engine;

namespace {

// Buttons are placed by MakeImage in canvas units and tapped at points in the same units. Tap runs
// a frame after the press and another after the release, so results can be checked as soon as it
// returns.
class ButtonTest : public lktest::UiFixture {};

TEST_F(ButtonTest, TapClicksTopmostButtonOnly) {
    // The back image spans x 340 to 740 and the front one 440 to 640, so a tap at 380 reaches only
    // the back. The front is created later and so lies on top.
    GameObject* back = MakeImage("Back", canvas, {540, 960}, {400, 400});
    GameObject* front = MakeImage("Front", canvas, {540, 960}, {200, 200});
    int backClicks = 0, frontClicks = 0;
    back->AddComponent<Button>()->onClick.Add([&] { ++backClicks; });
    front->AddComponent<Button>()->onClick.Add([&] { ++frontClicks; });

    Tap({540, 960});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    Tap({380, 960});  // only the back one is there
    EXPECT_EQ(backClicks, 1);
    Tap({100, 100});  // nothing there
    EXPECT_EQ(backClicks + frontClicks, 2);
}

TEST_F(ButtonTest, PressTintsWhileHeldAndReleasingElsewhereDoesNotClick) {
    GameObject* go = MakeImage("B", canvas, {540, 960}, {200, 200});
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    auto* image = go->GetComponent<Image>();
    events->PointerDown(0, {540, 960});
    Step();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->stateTint, button->pressedColor);
    // The button ends at x 640 and y 860, so this release is outside it: the press ends without a
    // click and the tint returns to normal.
    events->PointerUp(0, {900, 100});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image->stateTint, button->normalColor);
}

TEST_F(ButtonTest, NotInteractableOrBlockedGroupDoesNotClick) {
    GameObject* go = MakeImage("B", canvas, {540, 960}, {200, 200});
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    button->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(go->GetComponent<Image>()->stateTint, button->disabledColor);
    button->interactable = true;
    // The group sits on the canvas, an ancestor, and so governs the button without any change to
    // the button itself.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    group->blocksRaycasts = false;  // taps pass through: nothing is hit
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    group->blocksRaycasts = true;
    // The same tap now clicks, which shows that the earlier ones failed because of the switches
    // and not the position.
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, MaskClipsTapsToo) {
    GameObject* view = MakeImage("View", canvas, {540, 960}, {200, 200});
    view->GetComponent<Image>()->raycastTarget = false;
    view->AddComponent<RectMask2D>();
    GameObject* wide = MakeImage("Wide", view, {540, 960}, {600, 100});
    int clicks = 0;
    wide->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    Tap({780, 960});  // on the button, but outside the mask: not there for the player
    EXPECT_EQ(clicks, 1);
}

struct ClickCounter : Behaviour, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

TEST_F(ButtonTest, ClickBubblesToFirstHandlerUpTheChain) {
    GameObject* panel = MakeImage("Panel", canvas, {540, 960}, {600, 600});
    auto* counter = panel->AddComponent<ClickCounter>();
    // The icon has an image but no click handler, so it takes the hit and the click climbs to the
    // panel's counter.
    GameObject* icon = MakeImage("Icon", panel, {540, 960}, {100, 100});
    Tap({540, 960});
    EXPECT_EQ(counter->clicks, 1);
    // A child that is not a raycast target lets the tap fall to what is behind it.
    icon->GetComponent<Image>()->raycastTarget = false;
    // The panel's own image is hit this time, and its counter gets the click directly.
    Tap({540, 960});
    EXPECT_EQ(counter->clicks, 2);
    // A disabled behaviour no longer receives clicks, so the count stays at 2.
    counter->setEnabled(false);
    Tap({540, 960});
    EXPECT_EQ(counter->clicks, 2);
}

}  // namespace

namespace {

TEST_F(ButtonTest, AGroupAddedOrRemovedHigherUpSwitchesTheButtonAtOnce) {
    // The interactable walk skips objects known to hold no group: adding one by name, under an
    // intermediate object, and removing it again must both be seen on the next frame.
    GameObject* panel = MakeImage("Panel", canvas, {540, 960}, {400, 400});
    panel->GetComponent<Image>()->raycastTarget = false;
    GameObject* go = MakeImage("Button", panel, {540, 960}, {200, 200});
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    auto* group = static_cast<CanvasGroup*>(panel->AddComponentByName("CanvasGroup"));
    ASSERT_NE(group, nullptr);
    group->interactable = false;
    Step();
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(go->GetComponent<Image>()->stateTint, button->disabledColor);
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);

    Scene::Destroy(group);
    Step();
    EXPECT_EQ(panel->canvasGroupCount(), 0);
    EXPECT_TRUE(button->IsInteractable());
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
