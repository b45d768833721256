// Shared fixture for UI tests: an engine with a root canvas (scaler + raycaster), an event system and
// helpers that tap and drag in canvas units through the real input path.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace lktest {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = engine.scene().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        events = engine.scene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // An image centred at `centre` (canvas units, origin bottom-left) of the given size.
    engine::GameObject* MakeImage(const std::string& name, engine::GameObject* parent, engine::Vec2 centre,
                                  engine::Vec2 size) {
        engine::GameObject* go = parent->CreateChild(name);
        auto& rt = go->rect();
        rt.anchorMin = rt.anchorMax = {0, 0};
        if (parent != canvas) rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
        rt.sizeDelta = size;
        go->AddComponent<engine::Image>();
        Step();  // lays the canvas out so world positions are final
        if (parent == canvas) rt.anchoredPosition = {centre.x, centre.y, 0};
        else rt.SetWorldPosition(centre);
        return go;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
    }
    void Tap(engine::Vec2 p) {
        events->PointerDown(0, p);
        Step();
        events->PointerUp(0, p);
        Step();
    }
    // Presses at `from`, moves in `steps` frames to `to`, releases there.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 10, bool release = true) {
        events->PointerDown(0, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            events->PointerMove(0, engine::Vec2::Lerp(from, to, static_cast<float>(i) / steps));
            Step();
        }
        if (release) {
            events->PointerUp(0, to);
            Step();
        }
    }

    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
    engine::EventSystem* events = nullptr;
};

}  // namespace lktest
