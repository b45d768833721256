// The busy overlay of the ad and identity-check flows: a dim that takes every tap, with a turning ring and
// the language's "loading" text so the player sees the game is waiting, not stuck.
#pragma once
#include "engine/core/Ref.h"
#include "engine/tweens/TweenHandle.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class PanelLoading : public UIWindowBase {
public:
    // Seconds per turn of the ring (template field "turnSeconds").
    float turnSeconds = 1.2f;
    engine::Ref<engine::GameObject> spinner;  // template field "spinner": the object that turns

    void OnOpen() override;
    void OnClose() override;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

private:
    engine::TweenHandle turning_;
};

}  // namespace game
