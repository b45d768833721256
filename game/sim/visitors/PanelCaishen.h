// The god of wealth's window: every tap on it (at most one each 0.2 s) showers a few coins, now and then a
// meal ticket, while his ten-second stay counts down.
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class Caishen;

class PanelCaishen : public UIWindowBase {
public:
    // Every tap on the god of wealth opens this again: the one window comes back to the top.
    PanelCaishen() { oneOfAKind = true; }
    static constexpr float kClickGap = 0.2f;
    // Chance that a tap pays coins rather than one meal ticket.
    static constexpr float kCoinChance = 0.95f;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Animator> particle;
    engine::Ref<engine::Text> timeText;
    engine::Ref<Caishen> caishen;
    // Engine time of the last tap that paid; far in the past until then.
    double clickTime = -1e9;

    void OnInit() override;
    void OnOpen() override;
    // One tap on "Click".
    void Awards();
    void ShowTime(int seconds);

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
};

}  // namespace game
