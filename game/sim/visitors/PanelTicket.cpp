// The fine ticket: filled on opening, paid on "Confirm".
#include "game/sim/visitors/PanelTicket.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "game/economy/PlayerInfo.h"
#include "game/data/RestaurantData.h"
#include "game/sim/staff/SimModels.h"
#include "game/ui/PlaySound.h"
#include "game/ui/Timer.h"
#include "game/ui/UIManager.h"

namespace game {

// Shows the current level's fine and takes it from the player's coins. OnOpen sets cost from the
// level's row and prints it; Btn_Confirm later caps that same field by the balance, pays and
// closes the window. The balance is read on confirming, so coins gained or spent while the ticket
// is up still count.
LK_REGISTER_COMPONENT(PanelTicket);

void PanelTicket::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    if (auto it = fields.find("dateText"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { dateText = g ? g->GetComponent<engine::Text>() : nullptr; });
    if (auto it = fields.find("tickect"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { tickect = g ? g->GetComponent<engine::Text>() : nullptr; });
}

void PanelTicket::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Confirm", [this] { Btn_Confirm(); });
}

void PanelTicket::OnOpen() {
    UIWindowBase::OnOpen();
    if (dateText) dateText->setText(engine::Clock::Now().ToString());
    // Cleared first because the window can be opened again: without a level row the ticket reads
    // "-0" and not the previous fine.
    cost = 0;
    if (const RestaurantData* row = sim::CurLevel()) cost = row->rubishCost;
    if (tickect) tickect->setText("-" + std::to_string(cost));
    Timer::DelayCallBack(0.1f, [] { PlaySound::Play(PlaySound::Source::Game, "fkgz"); });
}

void PanelTicket::Btn_Confirm() {
    std::int64_t coins = std::max<std::int64_t>(0, PlayerInfo::Inst().Coin());
    // With a cost of 300 and 120 coins, 120 is paid; with a zero or negative balance, 0. The
    // result is never above cost, so the cast back to int loses nothing.
    cost = static_cast<int>(std::min<std::int64_t>(std::max(cost, 0), coins));
    PlayerInfo::Inst().CoinDeal(-cost, Currency::Coin);
    UIManager::CloseUIWindow(this);
}

}  // namespace game
