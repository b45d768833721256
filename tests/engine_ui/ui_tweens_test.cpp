// Fades and fills run on the engine's tweens and stop with their widget.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

using namespace engine;

// Starts four tweens of half a second on one object tree and steps the engine by hand at 60 frames
// a second, checking values midway and at the end, then destroys a widget while its tween is
// running.
TEST(UITweens, FadeFillAndColourReachTheirEnds) {
    Engine engine;
    GameObject* go = engine.scene().CreateObject("W");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* image = go->AddComponent<Image>();
    auto* text = go->CreateChild("T")->AddComponent<Text>();
    image->setFillAmount(0);
    DOFade(*group, 0, 0.5f).SetEase(Ease::Linear);
    DOFillAmount(*image, 1, 0.5f).SetEase(Ease::Linear);
    DOFade(*text, 0.25f, 0.5f);
    DOColor(*image, Color{1, 0, 0, 1}, 0.5f);
    // 15 frames are 0.25 s, half the duration, so the linear tweens should stand near 0.5.
    for (int i = 0; i < 15; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.05f);
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    EXPECT_FLOAT_EQ(text->color.a, 0.25f);
    EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));

    // Destroying the widget ends its tween without touching freed memory.
    DOFade(*text, 1, 1);
    Scene::Destroy(text->gameObject());
    // Five frames cover under 0.1 s of a one-second tween, so it would still be running had it not
    // ended with its widget.
    for (int i = 0; i < 5; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(engine.scene().Find("W/T"), nullptr);
}
