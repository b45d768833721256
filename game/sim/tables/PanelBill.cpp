// The bill window and its rows.
#include "game/sim/tables/PanelBill.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "engine/ui/LoopList.h"
#include "game/data/Enums.h"
#include "game/ui/feedback/CoinCollect.h"
#include "game/sim/SimHooks.h"
#include "game/sim/guests/GuestOrder.h"
#include "game/sim/tables/Table.h"
#include "game/ui/PoolManager.h"
#include "game/ui/UIManager.h"

namespace game {

// Fills the bill window from a table and its order, and one pooled row per dish. ShowBill
// recomputes the earnings from the order's totals and starts the coin effect. The wallet is not
// touched here: Table::Btn_Account settles first and opens the window afterwards.
LK_REGISTER_COMPONENT(PanelBill);
LK_REGISTER_COMPONENT(BillItem);

void PanelBill::OnInit() {
    UIWindowBase::OnInit();
    // Confirm only closes the window; the settlement is already done by then.
    AddOnClickListener("Confirm", [this] { UIManager::CloseUIWindow(this); });
}

void PanelBill::SetText(const std::string& name, const std::string& text) {
    if (engine::Text* t = GetText(name)) t->setText(text);
}

// A null table gives an empty name and 0 people; a null order gives zero totals and no rows.
void PanelBill::ShowBill(Table* table, const GuestOrder* order) {
    SetText("tableText", table ? table->TableName() : std::string());
    SetText("peopleNum", std::to_string(table ? table->PeopleNum() : 0));
    SetText("timeText", engine::Clock::Now().ToString());
    auto [sold, cost] = order ? order->Totals() : std::pair<std::int64_t, std::int64_t>{0, 0};
    auto& h = SimHooks::Get();
    float account = h.levelAccount ? h.levelAccount() : 0.0f;
    SetText("soldText", std::to_string(sold));
    // The bonus is a fraction: 0.15 is shown as "+15%", rounded to the nearest whole percent.
    SetText("addText", "+" + std::to_string(static_cast<long long>(std::lround(account * 100))) + "%");
    // The bill shows the level's bonus only; any rubbish deduction was taken in the settlement.
    earn = Table::Income(sold, cost, account, 0);
    SetText("earnText", std::to_string(earn));
    // The cap of 1 << 30 keeps the cast within int; earn and its text keep the full amount.
    if (CoinCollect* c = CoinCollect::Inst()) c->BoombToCollect(static_cast<int>(std::min<std::int64_t>(earn, 1 << 30)), Currency::Coin);
    // Copied because the list callbacks read rows by index through this, so the window does not
    // depend on the order living on. It must be filled before InitListView takes its size.
    rows = order ? order->orders : std::vector<std::pair<std::string, int>>{};
    if (engine::GameObject* listGo = GetObject("list"))
        if (auto* list = listGo->GetComponent<engine::LoopList>()) {
            list->InitListView(
                static_cast<int>(rows.size()),
                [this](engine::LoopList&, int i) -> engine::GameObject* {
                    engine::GameObject* row = PoolManager::CreateSceneObjectByPool("BillItem", nullptr, true);
                    if (!row) return nullptr;
                    if (auto* item = row->GetComponent<BillItem>()) item->ShowItem(rows[i].first, rows[i].second);
                    return row;
                },
                [](engine::LoopList&, engine::GameObject* row, int) { PoolManager::DestoryByRecycle(row); });
        }
}

void BillItem::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    auto link = [&](const char* name, engine::Ref<engine::Text>& out) {
        // The callback holds a reference to the component's own member, not to a local of Read.
        if (auto it = fields.find(name); it != fields.end() && it->is_string())
            ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g ? g->GetComponent<engine::Text>() : nullptr; });
    };
    link("dishName", dishName);
    link("dishNum", dishNum);
    link("dishPrice", dishPrice);
    link("makePrice", makePrice);
}

// Rows are reused from the pool, so all four texts are rewritten each time. A dish the hook
// doesn't know shows its id and prices of 0. Prices are per portion, not multiplied by count.
void BillItem::ShowItem(const std::string& dishId, int count) {
    auto& h = SimHooks::Get();
    auto d = h.dish ? h.dish(dishId) : std::nullopt;
    if (dishName) dishName->setText(d ? d->name : dishId);
    if (dishNum) dishNum->setText(std::to_string(count));
    if (dishPrice) dishPrice->setText(d ? std::to_string(d->soldPrice) : "0");
    if (makePrice) makePrice->setText(d ? std::to_string(d->buyPrice) : "0");
}

}  // namespace game
