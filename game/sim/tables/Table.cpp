// The table's service cycle and the settlement.
#include "game/sim/tables/Table.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/ScriptMain.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/dishes/DishHindle.h"
#include "game/platform/analytics/SDK_GA_Manager.h"
#include "game/sim/SimHooks.h"
#include "game/sim/guests/GuestGroup.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/tables/BaseTable.h"
#include "game/sim/tables/PanelBill.h"
#include "game/ui/UIManager.h"
#include "game/sim/rooms/TapTargets.h"

namespace game {

// Runs one table through its service cycle and pays for the meal. Order and MealFood set a timer
// that Update counts down; the other steps wait for a call from staff, guests or a tapped bubble.
// State changes go through SetState, which also stamps the time and switches the bubbles. Account
// settles the order and sends the guests off, and Btn_Clean frees the table for the next group.
LK_REGISTER_COMPONENT(Table);

// The names stand in the order of the State values, so a new state needs its name at the same
// place and a higher limit than 9. Values outside the range give "?".
const char* Table::StateName(State s) {
    static const char* names[] = {"Empty", "WaitGuest", "Order", "Cooking", "MealFood", "Eating", "Account", "Clean", "Waiter"};
    int i = static_cast<int>(s);
    return i >= 0 && i < 9 ? names[i] : "?";
}

void Table::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    auto link = [&](const char* name, auto setter) {
        if (auto it = fields.find(name); it != fields.end() && it->is_string()) ctx.Link(it->get<std::string>(), setter);
    };
    link("serviceTra", [this](engine::GameObject* g) { serviceTra = g; });
    link("clothPathPoint", [this](engine::GameObject* g) { clothPathPoint = g ? g->GetComponent<PathPoint>() : nullptr; });
    link("foodIcon", [this](engine::GameObject* g) { foodIcon = g ? g->GetComponent<engine::Image>() : nullptr; });
    link("eatObj", [this](engine::GameObject* g) { eatObj = g; });
    // Position matters in this list: SetState shows 0 for Order, 1 for MealFood, 2 for Account and
    // 3 for Clean, and Awake wires buttons to 2 and 3.
    if (auto it = fields.find("stateObjs"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            stateObjs.clear();
            for (auto* g : list) stateObjs.emplace_back(g);
        });
    // A missing field keeps the member's default, here "can1" and 5 seconds.
    food = fields.value("food", food);
    eatBaseTime = fields.value("eatBaseTime", eatBaseTime);
}

void Table::Awake() {
    if (!ornament) ornament = gameObject()->GetComponent<BaseTable>();
    table = ornament;
    // The service spot keeps its place in the hall when the table picture moves or flips.
    if (engine::GameObject* s = serviceTra.get(); s && gameObject()->parent())
        s->SetParent(gameObject()->parent(), true);
    if (stateObjs.size() > 2 && stateObjs[2])
        if (auto* b = stateObjs[2]->GetComponentInChildren<engine::Button>(true)) b->onClick.Add([this] { Btn_Account(); });
    if (stateObjs.size() > 3 && stateObjs[3])
        if (auto* b = stateObjs[3]->GetComponentInChildren<engine::Button>(true)) b->onClick.Add([this] { Btn_Clean(); });
    // Only the bill and cleaning bubbles are marked, the two whose buttons are wired above.
    for (size_t i = 2; i < stateObjs.size() && i < 4; ++i) TapTargets::Mark(stateObjs[i].get(), TapTargets::kBubble);
    // Comes after the wiring and hides the bubbles until the table needs something.
    SetState(State::Empty);
    if (foodIcon) foodIcon->gameObject()->SetActive(false);
    if (eatObj) eatObj->SetActive(false);
}

bool Table::IsUnlock() const { return ornament && ornament->IsSlotUnlocked(); }

std::string Table::TableName() const {
    auto& h = SimHooks::Get();
    if (!ornament || !h.slot) return {};
    auto s = h.slot(ornament->partRoom, ornament->partType);
    return s ? s->part : std::string();
}

int Table::PeopleNum() const { return guest ? static_cast<int>(guest->guests.size()) : 0; }

// The share of eating time saved by the decoration in use. A missing hook, a locked slot or an
// unknown decoration gives 0, which leaves eatBaseTime unchanged.
float Table::EatRate() const {
    auto& h = SimHooks::Get();
    if (!ornament || !h.slot || !h.decoration) return 0;
    auto s = h.slot(ornament->partRoom, ornament->partType);
    if (!s || !s->unlocked) return 0;
    auto d = h.decoration(s->inUse);
    return d ? d->funcValue : 0;
}

// True when the service spot lies to the right of the table's centre, so whoever stands there must
// look left to face the table. Without a spot the answer is false.
bool Table::FaceLeft() const {
    return serviceTra && serviceTra->rect().WorldPosition().x > rect().WorldCenter().x;
}

void Table::GuestSit(GuestGroup* group, Guest* guest1) {
    guest = group;
    if (table && guest1) table->Sit(guest1, guest1->index);
}

// Each call restarts stateSince, even for the same state, so a needless call would cost the table
// its place among the longest waiting. States without a bubble leave shown at -1, which hides them
// all.
void Table::SetState(State s) {
    state = s;
    stateSince = engine::Time::time();
    int shown = -1;
    switch (s) {
        case State::Order: shown = 0; break;
        case State::MealFood: shown = 1; break;
        case State::Account: shown = 2; break;
        case State::Clean: shown = 3; break;
        default: break;
    }
    for (size_t i = 0; i < stateObjs.size(); ++i)
        if (stateObjs[i]) stateObjs[i]->SetActive(static_cast<int>(i) == shown);
}

void Table::Order() {
    int n = guest ? guest->GetDishNum() : 1;
    order = std::make_shared<GuestOrder>(n);
    // The decoration bonus is a fraction taken off: 10 seconds with a bonus of 0.2 cook in 8.
    timer = order->CookTime() * (1 - OrderMgr::GetFuncData(DecorationFunc::DownCookTime));
    SetState(State::Cooking);
}

void Table::MealFood() {
    // k numbers the plain plates from 1 and becomes a dish index through k - 1, wrapped to the
    // order's size: with three dishes, k = 4 gives 3 % 3 = 0, the first dish.
    int k = engine::Random::Global().Range(1, 5);
    if (foodIcon) {
        // The table shows one of the dishes it ordered; the plain plates are for a table with no order.
        if (order && !order->orders.empty())
            foodIcon->SetSpriteByName(DishHindle::SpriteName(order->orders[static_cast<size_t>(k - 1) % order->orders.size()].first));
        else
            foodIcon->SetSpriteByName(food + "_" + std::to_string(k));
        foodIcon->preserveAspect = true;
        foodIcon->gameObject()->SetActive(true);
    }
    if (guest)
        for (auto& g : guest->guests)
            if (g) g->SetState(Guest::State::Eating);
    // With the default 5 seconds and a rate of 0.2 the guests eat for 4 seconds.
    timer = eatBaseTime * (1 - EatRate());
    SetState(State::Eating);
}

void Table::Update() {
    // The timers run from the first tutorial guest on, before the restaurant opens.
    if (state == State::Cooking) {
        timer -= engine::Time::deltaTime();
        if (timer <= 0) SetState(State::MealFood);
    } else if (state == State::Eating) {
        timer -= engine::Time::deltaTime();
        if (timer <= 0) FinishEating();
    }
}

// The guests return to Sit and keep their seats until Account sends them out. eatObj replaces the
// food picture and stays until Btn_Clean hides it.
void Table::FinishEating() {
    if (foodIcon) foodIcon->gameObject()->SetActive(false);
    if (eatObj) eatObj->SetActive(true);
    if (guest)
        for (auto& g : guest->guests)
            if (g) g->SetState(Guest::State::Sit);
    SetState(State::Account);
    auto& h = SimHooks::Get();
    // Moves the tutorial on only from step 16 exactly, so meals finished at other steps don't
    // disturb it.
    if (!h.IsGuidePass("Level") && h.GuideStep("Level") == 16 && h.advanceGuide) h.advanceGuide("Level", 17);
    if (h.IsGuidePass("Rubbish")) {
        float r = engine::Random::Global().Value();
        float rate = h.levelRubbishRate ? h.levelRubbishRate() : 0.0f;
        if (r <= rate && h.spawnRubbish) h.spawnRubbish();
    }
}

// Sold 200, cost 80, account 0.25: no rubbish gives 1.25 x 120 = 150, five pieces give 1.0 x 120 =
// 120. Fractions are cut toward zero, so 3.75 pays 3.
std::int64_t Table::Income(std::int64_t sold, std::int64_t cost, float account, int rubbish) {
    double factor = static_cast<double>(account) + 1.0 - 0.05 * rubbish;
    return static_cast<std::int64_t>(std::trunc(factor * static_cast<double>(sold - cost)));
}

// The state changes first, which hides the bill bubble and offers the table to waiters for
// cleaning. isClick only selects the analytics event; the payment is the same either way.
void Table::Account(bool isClick) {
    SetState(State::Clean);
    if (GuestGroup* g = guest.get()) g->GoOut();
    auto [sold, cost] = order ? order->Account() : std::pair<std::int64_t, std::int64_t>{0, 0};
    auto& h = SimHooks::Get();
    float account = h.levelAccount ? h.levelAccount() : 0.0f;
    std::int64_t income = Income(sold, cost, account, h.RubbishCount());
    // The wallet takes 32-bit deals; a larger bill is paid in full in several.
    do {
        // An income of 3,000,000,000 is paid as 2,147,483,647 and then 852,516,353. The loop body
        // runs once even for zero or a loss.
        std::int64_t part = std::clamp<std::int64_t>(income, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max());
        PlayerInfo::Inst().CoinDeal(static_cast<std::int32_t>(part), Currency::Coin);
        income -= part;
    } while (income > 0);
    if (h.completeTask) h.completeTask(TaskType::Service);
    // A bill of free dishes has no cost to compare with: report 0 rather than divide by it.
    long long margin = cost > 0 ? static_cast<long long>(static_cast<double>(sold - cost) / static_cast<double>(cost) * 100.0) : 0;
    SDK_GA_Manager::Inst().OnCustomEvent(isClick ? Custom_Event::Table_Acount_Click : Custom_Event::Table_Acount,
                                         std::map<std::string, std::string>{{"收益", SDK_GA_Manager::Pad(margin, 2)}});
}

void Table::Btn_Account() {
    // Holds its own share of the order, so the bill can still read it whatever the settlement does
    // to the table. Settling comes before opening, so payment does not depend on the window.
    auto shown = order;
    Account(true);
    if (auto* bill = UIManager::OpenUIWindow<PanelBill>()) bill->ShowBill(this, shown.get());
}

void Table::Btn_Clean() {
    // Set before OnEmpty so that the order manager finds this table already free. Both the
    // player's tap and a waiter's finished cleaning come through here.
    SetState(State::Empty);
    if (OrderMgr* m = OrderMgr::Inst()) m->OnEmpty();
    if (eatObj) eatObj->SetActive(false);
    if (auto& h = SimHooks::Get(); h.onWash) h.onWash();
}

}  // namespace game
