// Test fixture: the whole game booted headless with rewarded ads that are always watched, plus helpers to
// open a mini-game window and to press, move and release the pointer through the real event system.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/DesktopAdSdk.h"
#include "engine/ui/Canvas.h"
#include "game/economy/PlayerInfo.h"
#include "game/minigames/MiniGameHooks.h"
#include "game/ui/feedback/TipItem.h"
#include "game/ui/feedback/Tips.h"
#include "game/ui/UIManager.h"
#include "tests/sim/ShellGame.h"

namespace lktest {

class MiniGameTest : public ShellGameTest {
protected:
    void SetUp() override {
        auto sdk = std::make_unique<engine::DesktopAdSdk>(engine::DesktopAdSdk::Mode::Success);
        ads = sdk.get();
        engine::AdSdk::Install(std::move(sdk));
        saved = game::MiniGameHooks::Get();
        ShellGameTest::SetUp();
        game::MiniGameHooks::Get() = {};
        // Past the launch bar, and the opening story put away: nothing of start-up lies over the game.
        game->StepSeconds(3.6);
        if (game::UIWindowBase* story = game::UIManager::GetUI("PanelOpen"))
            game::UIManager::CloseUIWindowByDestory(story);
        game->Step(2);
    }
    void TearDown() override {
        ShellGameTest::TearDown();
        game::MiniGameHooks::Get() = saved;
        engine::AdSdk::Install(nullptr);
    }
    game::MiniGameHooks saved;

    template <class T>
    T* Open(const std::string& name) {
        auto* w = dynamic_cast<T*>(game::UIManager::OpenUIWindow(name));
        Frames(2);
        return w;
    }
    // Frames with the ad provider's thread given its turn before each.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ads->Flush();
            game->Step();
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.999)); }
    engine::EventSystem& Events() { return *engine::EventSystem::Current(); }
    void Press(engine::Vec2 at) {
        pointer = at;
        Events().PointerDown(0, at);
        Frames();
    }
    // Moves in steps of at most 10 units, a frame each (a steady finger).
    void MoveBy(engine::Vec2 d) {
        int steps = std::max(1, static_cast<int>(d.Length() / 10));
        engine::Vec2 from = pointer;
        for (int i = 1; i <= steps; ++i) {
            pointer = engine::Vec2::Lerp(from, from + d, static_cast<float>(i) / steps);
            Events().PointerMove(0, pointer);
            Frames();
        }
    }
    void Release() {
        Events().PointerUp(0, pointer);
        Frames();
    }
    // From world to pointer space (the root canvas's lower-left corner is the origin).
    static engine::Vec2 ToPointer(engine::GameObject* go, engine::Vec2 world) {
        engine::GameObject* root = nullptr;
        for (engine::GameObject* g = go; g; g = g->parent())
            if (g->GetComponent<engine::Canvas>()) root = g;
        return root ? world - root->rect().WorldRect().min() : world;
    }
    static engine::Vec2 Centre(engine::GameObject* go) { return ToPointer(go, go->rect().WorldCenter()); }
    void Tap(engine::GameObject* go) {
        Press(Centre(go));
        Release();
    }
    std::string LastTip() {
        game::Tips* tips = game::Tips::Inst();
        if (!tips || tips->items.empty()) return {};
        game::TipItem* t = tips->items.back().get();
        return t && t->tipText ? t->tipText->text() : std::string();
    }
    static game::PlayerInfo& Wallet() { return game::PlayerInfo::Inst(); }

    engine::DesktopAdSdk* ads = nullptr;
    engine::Vec2 pointer;
};

}  // namespace lktest
