// The task bar and window: showing the current task, its Go action by kind, and collecting its reward.
#include "game/economy/tasks/PanelTask.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "engine/tweens/Tweens.h"
#include "game/core/DataManager.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/reddots/RedPointMgr.h"
#include "game/economy/tasks/D_Task.h"
#include "game/economy/tasks/TaskHooks.h"
#include "game/platform/analytics/SDK_GA_Manager.h"
#include "game/ui/feedback/CoinCollect.h"
#include "game/ui/UIManager.h"

namespace game {

// Shows the current task of the chain and lets the player collect its reward or jump to the place
// where it is done. Read links the layout's widgets, OnInit connects the buttons, and ShowUpdate
// redraws from D_Task, which holds the chain and its counter. Btn_Get pays and moves the chain on,
// while Btn_Go leads to a screen through the hooks in TaskHooks. With no task left the panel
// closes, which for the bar embedded in the home screen means hiding itself.
LK_REGISTER_COMPONENT(PanelTask);

namespace {
// The parameter becomes the key of the event and names the screen opened; the value is the same
// for every call and says that the task panel led there.
void OpenPanelEvent(const char* parameter) {
    SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Open_Panel,
                                         std::map<std::string, std::string>{{parameter, "任务"}});
}

template <class T>
void LinkComponent(engine::TemplateContext& ctx, const engine::Json& fields, const char* name, engine::Ref<T>& out) {
    // A field that is absent or not a string leaves the Ref as it is. The callback writes through
    // a reference to the panel's own member, so the panel must still exist when the link is
    // resolved.
    if (auto it = fields.find(name); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g ? g->GetComponent<T>() : nullptr; });
}
}  // namespace

void PanelTask::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    LinkComponent(ctx, fields, "taskText", taskText);
    LinkComponent(ctx, fields, "progressText", progressText);
    LinkComponent(ctx, fields, "rewardText", rewardText);
    LinkComponent(ctx, fields, "rewardIcon", rewardIcon);
    if (auto it = fields.find("tickMark"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { tickMark = g; });
    // Keeps the present value when the layout does not give one. OnInit and Close both depend on
    // it.
    embedded = fields.value("embedded", embedded);
}

void PanelTask::OnInit() {
    // A repeated call stops here, so the base setup and the button listeners are done only once.
    if (inited_) return;
    inited_ = true;
    UIWindowBase::OnInit();
    AddOnClickListener("Get", [this] { Btn_Get(); });
    AddOnClickListener("Go", [this] { Btn_Go(); });
    if (!embedded) AddOnClickListener("Quit", [this] { Btn_Quit(); });
}

void PanelTask::OnOpen() {
    UIWindowBase::OnOpen();
    task_ = DataManager::GetModle<D_Task>();
    ShowUpdate();
}

void PanelTask::ShowUpdate() {
    // ShowUpdate is public and may be called before OnOpen has fetched the model.
    if (!task_) task_ = DataManager::GetModle<D_Task>();
    // CurTask() is only valid while there is a task, so the end of the chain is handled before it
    // is read.
    if (!task_->HasTask()) {
        Close();
        return;
    }
    const TaskHindle& cur = task_->CurTask();
    // Read once, so that the progress text, the tick and the buttons all agree. With a target of 5
    // and a rate of 7 the task is complete and the text reads 5/5.
    int rate = cur.Rate();
    bool complete = rate >= cur.target;
    if (engine::Text* t = taskText.get()) t->setText(cur.data.describe);
    // Counters keep counting after the goal is reached (and live kinds can pass it); the bar shows at most
    // the goal, the stored counter stays as it is.
    if (engine::Text* t = progressText.get())
        t->setText("<color=#ff6200>" + std::to_string(std::min(rate, cur.target)) + "</color>/" +
                   std::to_string(cur.target));
    if (engine::Text* t = rewardText.get()) t->setText("+" + std::to_string(cur.data.currencyNum));
    if (engine::Image* icon = rewardIcon.get())
        icon->SetSpriteByName(cur.data.currency == Currency::Money ? "money" : "coin");
    if (engine::GameObject* tick = tickMark.get()) tick->SetActive(complete);
    // Exactly one of the two buttons shows: Get once the goal is reached, Go until then.
    GetObject("Get")->SetActive(complete);
    GetObject("Go")->SetActive(!complete);
}

void PanelTask::Btn_Get() {
    if (!task_) task_ = DataManager::GetModle<D_Task>();
    // Pays only for a completed current task. After a collect the chain has moved on, so another
    // tap pays again only if the next task is complete too.
    if (!task_->IsShowTask()) return;
    // A copy, so the payment, the coin burst and the event describe the collected task whatever
    // happens to the chain meanwhile.
    const TaskData record = task_->CurTask().data;
    PlayerInfo::Inst().CoinDeal(record.currencyNum, record.currency);
    if (CoinCollect* burst = CoinCollect::Inst()) burst->BoombToCollect(record.currencyNum, record.currency);
    SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Task,
                                         std::map<std::string, std::string>{{"任务id", SDK_GA_Manager::Pad(record.id, 3)}});
    // Comes after the payment and the report, because from here on CurTask() is the next task and
    // the counter is back at 0.
    task_->OnGetTaskAward();
    if (task_->HasTask()) {
        ShowUpdate();
        engine::RectTransform& r = gameObject()->rect();
        // Quick collects could overlap, so a running pulse is stopped first. It is found by the
        // rect, which SetTarget gives the sequence below. The pulse shrinks the bar to nothing in
        // 0.1 s and grows it back in 0.2 s, with the next task already written on it.
        engine::KillTweens(&r);
        engine::NewSequence()
            .Append(engine::DOScale(r, 0.0f, 0.1f).SetEase(engine::Ease::OutSine))
            .Append(engine::DOScale(r, 1.0f, 0.2f).SetEase(engine::Ease::OutSine))
            .SetTarget(&r);
    } else {
        Close();
    }
    // Last, so the notice is judged by the new current task and not by the one just collected.
    RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Task);
}

void PanelTask::Btn_Go() {
    if (!task_) task_ = DataManager::GetModle<D_Task>();
    // A completed task is collected with Get, so Go has nowhere to lead.
    if (!task_->HasTask() || task_->CurTask().IsComplete()) return;
    const TaskData& record = task_->CurTask().data;
    const TaskHooks::Destinations& go = TaskHooks::Get().goTo;
    // A destination that is not set is skipped, since calling an empty std::function throws. The
    // hooks that take arguments are checked in their own cases.
    auto open = [](const std::function<void()>& to) {
        if (to) to();
    };
    switch (record.type) {
        case TaskType::UnlockDecoration:
            // The target names one decoration, so no room is given. The score task below does the
            // opposite: a room and an empty id.
            if (go.renovation) go.renovation(Room::None, record.target);
            OpenPanelEvent("开启装饰界面");
            break;
        case TaskType::UnlockStaff:
            if (go.staff) go.staff(record.target);
            OpenPanelEvent("开启员工界面");
            break;
        // Leads to the hall and not to a panel, so this is the one kind that reports no panel
        // event.
        case TaskType::Service: open(go.service); break;
        case TaskType::BuyDish:
        case TaskType::OwnDish:
            open(go.shop);
            OpenPanelEvent("开启菜品商店界面");
            break;
        case TaskType::DecorationScore:
            if (go.renovation) go.renovation(Room::OutDoor, {});
            OpenPanelEvent("开启装饰界面");
            break;
        case TaskType::UpgradeDish:
        case TaskType::DishScore:  // the food score rises with dish levels, which the menu upgrades
            open(go.menu);
            OpenPanelEvent("开启菜品界面");
            break;
        case TaskType::Level:
            open(go.level);
            OpenPanelEvent("点击店铺等级");
            break;
        case TaskType::OwnStaff:
        case TaskType::UpgradeStaff:
        case TaskType::ServiceScore:
            // These goals concern the staff as a whole, so the empty id opens the screen without
            // picking a member.
            if (go.staff) go.staff({});
            OpenPanelEvent("开启员工界面");
            break;
    }
}

void PanelTask::Btn_Quit() { Close(); }

void PanelTask::Close() {
    if (embedded) {
        gameObject()->SetActive(false);
        return;
    }
    // Closes only if the manager's window under this name is this very object, so another instance
    // with the same name is left alone.
    if (UIManager::GetUI(UIName) == this) UIManager::CloseUIWindow(this);
}

}  // namespace game
