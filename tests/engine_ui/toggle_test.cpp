// Toggles and toggle groups driven by taps through the event system.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine_ui/UiFixture.h"

using namespace engine;

namespace {

// Creates toggles with a check mark child and taps them at their canvas positions, alone or joined
// to a ToggleGroup. A tap goes through the event system to the toggle, which changes its state,
// shows or hides the check mark and tells its listeners; in a group, turning one on also turns off
// the one that was on.
class ToggleTest : public lktest::UiFixture {
protected:
    Toggle* MakeToggle(const std::string& name, float x, ToggleGroup* group) {
        GameObject* go = MakeImage(name, canvas, {x, 960}, {100, 100});
        GameObject* check = MakeImage("Check", go, {x, 960}, {50, 50});
        auto* t = go->AddComponent<Toggle>();
        t->graphic = check;
        // The off state is set before joining the group, so a new toggle never enters it switched
        // on.
        t->SetIsOnWithoutNotify(false);
        check->SetActive(false);
        if (group) t->SetGroup(group);
        return t;
    }
};

TEST_F(ToggleTest, TapFlipsAndShowsCheckMark) {
    Toggle* t = MakeToggle("T", 300, nullptr);
    std::vector<bool> heard;
    t->onValueChanged.Add([&](bool v) { heard.push_back(v); });
    Tap({300, 960});
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(t->graphic->activeSelf());
    Tap({300, 960});  // tapping the check mark child reaches the toggle too
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(t->graphic->activeSelf());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
    auto* group = canvas->CreateChild("Group")->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", 200, group);
    Toggle* b = MakeToggle("B", 540, group);
    Toggle* c = MakeToggle("C", 880, group);
    int bChanges = 0;
    b->onValueChanged.Add([&](bool) { ++bChanges; });

    Tap({200, 960});
    Tap({540, 960});
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(c->isOn());
    Tap({540, 960});  // the only one on cannot switch itself off
    EXPECT_TRUE(b->isOn());
    Tap({880, 960});
    EXPECT_FALSE(b->isOn());
    // One change when B is tapped on and one when C takes over; the refused tap in between must
    // not notify.
    EXPECT_EQ(bChanges, 2);
    ASSERT_EQ(group->ActiveToggles().size(), 1u);
    EXPECT_EQ(group->ActiveToggles()[0], c);

    // With this set, tapping the lit toggle may leave the group with none on.
    group->allowSwitchOff = true;
    Tap({880, 960});
    EXPECT_FALSE(group->AnyTogglesOn());
    // Setting one on from code also clears the others.
    a->setIsOn(true);
    b->setIsOn(true);
    EXPECT_FALSE(a->isOn());
}

}  // namespace
