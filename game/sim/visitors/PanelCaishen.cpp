// The god of wealth's window: the countdown, the tap prizes and their coin bursts.
#include "game/sim/visitors/PanelCaishen.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "game/economy/PlayerInfo.h"
#include "game/sim/staff/SimModels.h"
#include "game/ui/feedback/CoinCollect.h"
#include "game/sim/visitors/Caishen.h"
#include "game/ui/PlaySound.h"

namespace game {

// Turns taps into payouts and shows a number of seconds that Caishen keeps. Read links the
// animators and the text, OnInit ties "Click" to Awards, and OnOpen refreshes the display. No
// timer runs here: ShowTime prints the number it is given. Awards books the prize through
// PlayerInfo first, then hands the same amount and currency to the coin burst.
LK_REGISTER_COMPONENT(PanelCaishen);

void PanelCaishen::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    if (auto it = fields.find("anim"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { anim = g ? g->GetComponent<engine::Animator>() : nullptr; });
    if (auto it = fields.find("particle"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { particle = g ? g->GetComponent<engine::Animator>() : nullptr; });
    if (auto it = fields.find("timeText"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { timeText = g ? g->GetComponent<engine::Text>() : nullptr; });
}

void PanelCaishen::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Click", [this] { Awards(); });
}

// With no caishen set, or his timer not above zero, the display starts at the full 10 seconds.
void PanelCaishen::OnOpen() {
    UIWindowBase::OnOpen();
    // Opened again by another tap on him: keep showing the seconds that are really left.
    int left = caishen && caishen->disappearTimer > 0 ? caishen->lastTime : static_cast<int>(Caishen::disappearTime);
    ShowTime(left);
    PlaySound::Play(PlaySound::Source::Game, "csxf");
    GetObject("tip")->SetActive(true);
}

void PanelCaishen::ShowTime(int seconds) {
    if (timeText) timeText->setText(std::to_string(seconds));
}

void PanelCaishen::Awards() {
    double now = engine::Time::time();
    // The gap is measured from the last tap that paid, as refused taps leave clickTime alone:
    // after one at 10.00 s, a tap at 10.15 s is dropped and one at 10.25 s pays.
    if (now - clickTime < kClickGap) return;
    GetObject("tip")->SetActive(false);
    clickTime = now;
    if (anim) anim->SetTrigger("saqian");
    if (particle) particle->SetTrigger("play");
    int level = sim::LevelIndex();
    bool coins = engine::Random::Global().Value() < kCoinChance;
    // Coins grow with the level, so level index 4 pays 5; the other currency pays 1 whatever the
    // level.
    int amount = coins ? level + 1 : 1;
    Currency currency = coins ? Currency::Coin : Currency::Money;
    PlayerInfo::Inst().CoinDeal(amount, currency);
    if (CoinCollect* burst = CoinCollect::Inst()) burst->BoombToCollect(amount, currency);
}

}  // namespace game
