// The earning celebration: a glow behind the target, a capped number of sparkles that take no taps, all gone
// after its time, and bounces that end at the scale the target started from.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/ui/feedback/EarnFx.h"

using namespace engine;
using game::EarnFx;

namespace {
int CountImages(GameObject* root, const std::function<bool(const Image&)>& pred) {
    int n = 0;
    if (auto* img = root->GetComponent<Image>(); img && pred(*img)) ++n;
    for (size_t i = 0; i < root->childCount(); ++i) n += CountImages(root->child(i), pred);
    return n;
}
void Advance(Engine& e, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) e.Step(1.0f / 60.0f);
}
}  // namespace

TEST(EarnFx, GlowBehindSparklesCappedAndEverythingGoesAway) {
    Engine engine;
    GameObject* panel = engine.scene().CreateObject("Panel");
    GameObject* before = panel->CreateChild("Before");
    GameObject* icon = panel->CreateChild("Icon");
    icon->rect().sizeDelta = {180, 180};
    icon->AddComponent<Image>();

    EarnFx::Celebrate(icon, 50);
    Advance(engine, 0.05f);
    // The glow stands right behind the icon; the earlier sibling keeps its place.
    ASSERT_EQ(panel->childCount(), 3u);
    EXPECT_EQ(panel->child(0), before);
    EXPECT_EQ(panel->child(1)->name(), "EarnGlow");
    EXPECT_EQ(panel->child(2), icon);
    EXPECT_EQ(CountImages(icon, [](const Image& i) { return i.gameObject()->name() == "Sparkle"; }), EarnFx::kMaxSparkles);
    EXPECT_EQ(CountImages(panel, [](const Image& i) { return i.raycastTarget && i.gameObject()->name() != "Icon"; }), 0);

    Advance(engine, EarnFx::kSeconds + 0.2f);
    EXPECT_EQ(panel->childCount(), 2u);
    EXPECT_EQ(icon->childCount(), 0u);
    EXPECT_FLOAT_EQ(icon->rect().localScale.x, 1.0f);
}

TEST(EarnFx, OverlappingBouncesEndAtTheStartingScaleAndHiddenTargetsAreLeftAlone) {
    Engine engine;
    GameObject* coin = engine.scene().CreateObject("Coin");
    coin->rect().localScale = {0.8f, 0.8f, 1};
    EarnFx::Bounce(coin);
    Advance(engine, 0.06f);
    EXPECT_GT(coin->rect().localScale.x, 0.8f);
    EarnFx::Bounce(coin);  // a second burst lands while the first still bounces
    Advance(engine, 0.6f);
    EXPECT_FLOAT_EQ(coin->rect().localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(coin->rect().localScale.y, 0.8f);

    GameObject* hidden = engine.scene().CreateObject("Hidden");
    hidden->SetActive(false);
    EarnFx::Celebrate(hidden);
    EarnFx::Celebrate(nullptr);
    Advance(engine, 0.1f);
    EXPECT_EQ(hidden->childCount(), 0u);
    EXPECT_FLOAT_EQ(hidden->rect().localScale.x, 1.0f);
}
