// Animator clips from the template form: frames by fps, bool and trigger selection per layer, transform
// motions that put the object back, and the count of clips playing.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/TemplateContext.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "tests/render/TestAtlas.h"

using namespace engine;

namespace {

// Feeds time to an Animator by hand and checks which clip, sprite or position results. The fixture
// builds one from inline JSON with frame clips on layer 0 and a transform motion on layer 1. Tests
// set a parameter, call Advance(0) to let it take effect without passing time, and then run in
// small steps.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resource root is shared by the whole process, so it is kept here and put back in
        // TearDown.
        oldRoot = Resources::Root();
        Resources::SetRoot(lktest::WriteTestAtlas());
        go = engine.scene().CreateObject("Guest");
        image = go->AddComponent<Image>();
        anim = go->AddComponent<Animator>();
        TemplateContext ctx(go);
        // The three frame clips cover the ways of being chosen: by default, by bool and by
        // trigger. At 10 fps a frame lasts 0.1 s.
        anim->Read(Json::parse(R"({"type":"Animator","default":"idle","clips":[
            {"name":"idle","frames":["red"],"fps":8},
            {"name":"walk","bool":"walk","frames":["red","green","quad"],"fps":10},
            {"name":"steal","trigger":"steal","frames":["frame","green"],"fps":10},
            {"name":"bob","layer":1,"bool":"happy","transform":"bob","amplitude":6,"period":0.8}]})"),
                   ctx);
        ctx.ResolveLinks();
    }
    void TearDown() override { Resources::SetRoot(oldRoot); }
    std::string SpriteName() const { return image->sprite() ? image->sprite()->name : ""; }
    void Run(float seconds) {
        // Adding 0.5 rounds the step count, so 0.15 s gives 15 steps even if the product falls
        // just below 15.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) anim->Advance(0.01f);
    }

    std::filesystem::path oldRoot;
    Engine engine;
    GameObject* go = nullptr;
    Image* image = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, BoolSwitchesClipsAndFramesFollowFps) {
    anim->Advance(0);
    EXPECT_EQ(anim->CurrentClip(), "idle");
    EXPECT_EQ(SpriteName(), "red");
    anim->SetBool("walk", true);
    anim->Advance(0);
    EXPECT_EQ(anim->CurrentClip(), "walk");
    // The checks fall at 0.15, 0.25 and 0.35 s, in the middle of 0.1 s frames, so summed rounding
    // errors cannot move them across a frame edge.
    Run(0.15f);
    EXPECT_EQ(SpriteName(), "green");
    Run(0.1f);
    EXPECT_EQ(SpriteName(), "quad");
    Run(0.1f);  // loops
    EXPECT_EQ(SpriteName(), "red");
    anim->SetBool("walk", false);
    anim->Advance(0);
    EXPECT_EQ(anim->CurrentClip(), "idle");
}

TEST_F(AnimatorTest, TriggerPlaysOnceThenHandsBack) {
    // A bool clip is already running, so the test can see what the trigger clip hands back to.
    anim->SetBool("walk", true);
    anim->Advance(0);
    anim->SetTrigger("steal");
    anim->Advance(0);
    EXPECT_EQ(anim->CurrentClip(), "steal");
    EXPECT_EQ(SpriteName(), "frame");
    EXPECT_EQ(anim->PlayingClipCount(0), 1);
    Run(0.12f);
    EXPECT_EQ(SpriteName(), "green");
    // The total is 0.27 s, past the two frames' 0.2 s.
    Run(0.15f);
    EXPECT_EQ(anim->CurrentClip(), "walk");
    // An unknown trigger changes nothing.
    anim->SetTrigger("nothing");
    anim->Advance(0.01f);
    EXPECT_EQ(anim->CurrentClip(), "walk");
}

TEST_F(AnimatorTest, TransformMotionRunsOnItsLayerAndRestores) {
    // A start away from zero tells restoring the position apart from resetting it.
    go->rect().anchoredPosition = {10, 20, 0};
    anim->Advance(0);
    EXPECT_EQ(anim->PlayingClipCount(1), 0);
    anim->SetBool("happy", true);
    anim->Advance(0);
    EXPECT_EQ(anim->PlayingClipCount(1), 1);
    Run(0.2f);  // a quarter period: the top of the bob
    EXPECT_NEAR(go->rect().anchoredPosition.y, 26, 0.05f);
    EXPECT_EQ(anim->CurrentClip(0), "idle");  // layer 0 unaffected
    anim->SetBool("happy", false);
    anim->Advance(0.01f);
    // Equality is exact here: the saved position must come back, not one close to it.
    EXPECT_EQ(go->rect().anchoredPosition, (Vec3{10, 20, 0}));
    EXPECT_EQ(anim->PlayingClipCount(1), 0);
}

TEST_F(AnimatorTest, BadClipIsLoggedAndTheRestLoad) {
    LogCapture log;
    auto* other = engine.scene().CreateObject("Other")->AddComponent<Animator>();
    TemplateContext ctx(other->gameObject());
    other->Read(Json::parse(R"({"clips":[{"name":"x","transform":"wobble"},{"name":"spin","transform":"rotate","period":2}]})"), ctx);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown transform 'wobble'"));
    ASSERT_EQ(other->clips().size(), 1u);
    other->Advance(0);
    other->Advance(0.5f);  // a quarter turn clockwise
    // A period of 2 s is a full turn, so 0.5 s gives 90 degrees, negative for clockwise.
    EXPECT_NEAR(other->rect().localRotation, -90, 0.01f);
}

}  // namespace
