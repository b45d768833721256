// Pins the order of one frame: platform, input, fixed steps, Update, routines, tweens, LateUpdate, destroys, render.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/tweens/Tweens.h"

using namespace engine;

namespace {

std::vector<std::string>* g_order = nullptr;

class Probe : public Behaviour {
protected:
    void FixedUpdate() override { g_order->push_back("FixedUpdate"); }
    void Update() override { g_order->push_back("Update"); }
    void LateUpdate() override { g_order->push_back("LateUpdate"); }
    void OnDestroy() override { g_order->push_back("OnDestroy"); }
};

TEST(FrameOrderTest, OneFrameRunsEveryPhaseInTheFixedOrder) {
    std::vector<std::string> order;
    g_order = &order;
    {
        Engine engine;
        for (auto [phase, name] : {std::pair{FramePhase::Render, "render"}, {FramePhase::Platform, "platform"},
                                   {FramePhase::Input, "input"}, {FramePhase::Fixed, "fixed hook"},
                                   {FramePhase::Destroy, "destroy hook"}})
            engine.AddHook(phase, name, [&order, n = std::string(name)] { order.push_back(n); });
        GameObject* go = engine.scene().CreateObject("P");
        auto* probe = go->AddComponent<Probe>();
        engine.Step(1 / 60.f);  // Start happens here; the routine and tween below play from the next frame
        probe->StartRoutine([](std::vector<std::string>& o) -> Routine {
            o.push_back("routine");
            co_return;
        }(order));
        DOAnchorPosX(go->rect(), 1, 1).OnUpdate([&] { order.push_back("tween"); });
        order.clear();
        Scene::Destroy(go);
        engine.Step(0.02f);
        EXPECT_EQ(order, (std::vector<std::string>{"platform", "input", "FixedUpdate", "fixed hook", "Update",
                                                   "routine", "tween", "LateUpdate", "OnDestroy", "destroy hook",
                                                   "render"}));
    }
    g_order = nullptr;
}

// The frame clock: one clamp for long hitches, and a time scale that stops time but never poisons it.
TEST(FrameClockTest, TimeScaleAndClampKeepTheClockSane) {
    Engine engine;
    struct Case {
        float scale, expectedScale;
    } cases[] = {{0.5f, 0.5f}, {-2.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Case& c : cases) {
        Time::setTimeScale(c.scale);
        EXPECT_EQ(Time::timeScale(), c.expectedScale) << c.scale;
    }
    Time::setTimeScale(1);
    engine.Step(5.0f);  // a five-second hitch counts as a third of a second
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::kMaxDeltaTime);
    Time::setTimeScale(2);
    Time::setTimeScale(std::numeric_limits<float>::quiet_NaN());
    engine.Step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
    Time::setTimeScale(1);
}

}  // namespace
