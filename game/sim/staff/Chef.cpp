// The three members who show work without walking: the chef, the dish-washer and the greeter.
#include "game/sim/staff/Chef.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "game/core/ScriptMain.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/tables/Table.h"

namespace game {

// Work here is a display driven by FrameStep, which runs the base step first and then compares the
// state with a condition. The chef follows whether any table is cooking, the washer a countdown
// refilled by OnWash, and the greeter an idle timer. Chef and washer switch workOnObj together
// with the state. The added steps act only in Idle or Work, so they leave a slacking member alone.
LK_REGISTER_COMPONENT(Chef);
LK_REGISTER_COMPONENT(Washer);
LK_REGISTER_COMPONENT(YingBing);

namespace {
void ReadWorkOn(const engine::Json& fields, engine::TemplateContext& ctx, engine::Ref<engine::GameObject>& out) {
    if (auto it = fields.find("workOnObj"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g; });
}
void ShowObj(engine::Ref<engine::GameObject>& obj, bool show) {
    if (obj) obj->SetActive(show);
}
bool AnyCooking() {
    OrderMgr* orders = OrderMgr::Inst();
    return orders && orders->GetTable(Table::State::Cooking) != nullptr;
}
}  // namespace

void Chef::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    BaseStaff::Read(fields, ctx);
    ReadWorkOn(fields, ctx, workOnObj);
}

void Chef::FrameStep() {
    BaseStaff::FrameStep();
    if (state == State::Work && !AnyCooking()) {
        SetState(State::Idle);
        ShowObj(workOnObj, false);
    } else if (state == State::Idle && AnyCooking()) {
        SetState(State::Work);
        ShowObj(workOnObj, true);
    }
}

void Washer::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    BaseStaff::Read(fields, ctx);
    ReadWorkOn(fields, ctx, workOnObj);
}

void Washer::OnWash() {
    // The clock is set, not added to: a table cleaned with 4 seconds left brings it back to 10,
    // not to 14.
    if (IsUnlock()) workTime = kWashTime;
}

void Washer::FrameStep() {
    BaseStaff::FrameStep();
    if (state == State::Work) {
        workTime -= engine::Time::deltaTime();
        if (workTime <= 0) {
            SetState(State::Idle);
            ShowObj(workOnObj, false);
        }
    } else if (state == State::Idle && workTime > 0) {
        // The clock runs down only in Work, so a washer who slacked in between resumes with the
        // seconds that were left.
        SetState(State::Work);
        ShowObj(workOnObj, true);
    }
}

void YingBing::FrameStep() {
    BaseStaff::FrameStep();
    if (!ScriptMain::isUpdate || state != State::Idle) return;
    timer += engine::Time::deltaTime();
    if (timer < kGreetGap) return;
    timer = 0;
    engine::Ref<YingBing> self(this);
    SetState(State::Working, "work", [self] {
        // The state may have changed before the greeting ends, so only a member still in Working
        // is sent back to Idle.
        if (self && self->state == State::Working) self->SetState(State::Idle);
    }, 0);
}

}  // namespace game
