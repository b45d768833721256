// What every staff member does: outfit, state and animation flag, slacking and its prize, the walk home.
#include "game/sim/staff/BaseStaff.h"

#include <map>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/core/ScriptMain.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/staff/StaffHindle.h"
#include "game/platform/analytics/SDK_GA_Manager.h"
#include "game/ui/feedback/CoinCollect.h"
#include "game/sim/paths/Mover.h"
#include "game/sim/paths/PathHouseMgr.h"
#include "game/sim/rooms/BaseRoom.h"
#include "game/ui/PlaySound.h"
#include "game/ui/UIManager.h"
#include "game/sim/rooms/TapTargets.h"

namespace game {

// Drives a staff member through idling, walking, working and slacking. SetState is the one place
// that changes the state, and it keeps the animator flag in step with it. Update ages the state
// and runs FrameStep, whose clock starts a bout through OnMoyu and ends it through MoyuEnd; a tap
// ends it through the same method, with a prize. BackInit walks the member home before it takes up
// its next state. OnInit has to supply the staff record first, since the clock stands still
// without it.
LK_REGISTER_COMPONENT(BaseStaff);

const char* BaseStaff::StateName(State s) {
    switch (s) {
        case State::Idle: return "Idle";
        case State::Moyu: return "Moyu";
        case State::Walk: return "Walk";
        case State::Work: return "Work";
        case State::Working: return "Working";
    }
    return "Idle";
}

void BaseStaff::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    staffId = fields.value("staffId", staffId);
    if (auto it = fields.find("popo"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { popo = g ? g->GetComponent<engine::Image>() : nullptr; });
    if (auto it = fields.find("raycaster"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { raycaster = g ? g->GetComponent<engine::Graphic>() : nullptr; });
}

void BaseStaff::Awake() {
    if (!mover) mover = gameObject()->GetComponent<Mover>();
    if (raycaster) {
        // Off until OnMoyu turns it on, so a member who is not slacking does not catch taps
        // through this graphic.
        raycaster->raycastTarget = false;
        raycaster->raycastPriority = TapTargets::kPerson;
    }
    // A tap on a slacking member; no press tint, the member is not a button to look at.
    engine::Button* button = gameObject()->GetComponent<engine::Button>();
    if (!button) button = gameObject()->AddComponent<engine::Button>();
    button->pressedColor = button->normalColor;
    engine::Ref<BaseStaff> self(this);
    button->onClick.Add([self] {
        if (self) self->Btn_Click();
    });
    // Kept so that BackInit can restore the scale when the member gets home.
    initScale = rect().localScale;
}

void BaseStaff::Start() { FindHome(); }

void BaseStaff::OnDestroy() { StopWorkTimer(); }

// Start calls this while the member still stands at its home spot. If there was no hall then, the
// first BackInit searches again and takes the node nearest to wherever the member stands by that
// time.
void BaseStaff::FindHome() {
    if (cloestPoint) return;
    if (PathHouseMgr* hall = PathHouseMgr::Inst()) cloestPoint = hall->GetClosestPoint(rect().WorldPosition());
}

bool BaseStaff::IsUnlock() const { return data && data->IsUnlock(); }
float BaseStaff::WorkRate() const { return data ? data->Work() : 0; }
int BaseStaff::ServeTime() const { return data ? data->data.serveTime : 0; }
// Tells that a bout is due, not that one is running; state == State::Moyu tells the latter.
bool BaseStaff::IsMoyu() const { return data && moyuTimer >= data->data.moyuTime; }

void BaseStaff::OnInit(StaffHindle* hindle) {
    data = hindle;
    if (!data) {
        engine::Log::Warningf("staff member '{}' has no staff record; it stays hidden", engine::Log::Clip(staffId));
        gameObject()->SetActive(false);
        return;
    }
    LoadCloth(data->ClothId());
    gameObject()->SetActive(data->IsUnlock());
}

void BaseStaff::LoadCloth(const std::string& id) {
    if (cloth_) {
        cloth_->SetActive(false);
        engine::Scene::Destroy(cloth_.get());
        cloth_.Reset();
    }
    // Cleared before loading, so a missing outfit leaves no animator of the old one behind;
    // SetState copes with having none.
    animator.Reset();
    engine::GameObject* go = engine::Resources::Exists(kClothFolder + id)
                                 ? engine::Resources::Instantiate(kClothFolder + id, gameObject())
                                 : nullptr;
    if (!go) {
        engine::Log::Error(engine::Log::Clip(id) + " not found");
        return;
    }
    go->rect().anchoredPosition = {0, 0, 0};
    go->rect().localScale = {1, 1, 1};
    go->SetAsFirstSibling();
    // Only the member's own hit area takes taps: the outfit must not hide the tables behind it.
    for (engine::Graphic* g : go->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
    cloth_ = go;
    animator = go->GetComponent<engine::Animator>();
    // The new animator knows nothing of the current flag. Setting it again lets a member who
    // changes outfit while walking go on walking.
    if (animator && !curIndex.empty()) animator->SetBool(curIndex, true);
}

void BaseStaff::StopWorkTimer() {
    if (workTimer_) {
        // Only a timer still waiting; a fired one is already gone.
        for (const TimerPtr& t : Timer::timers())
            if (t == workTimer_) {
                Timer::DestoryTimer(workTimer_);
                break;
            }
        workTimer_.reset();
    }
}

// Clears the old flag, picks the new one and sets it. Work and Walk fall back to "work" and "walk"
// when no index is given; the other states then show no flag. Working also starts a timer that
// runs the action at its end.
void BaseStaff::SetState(State s, const std::string& index, std::function<void()> action, float rate) {
    if (animator && !curIndex.empty()) animator->SetBool(curIndex, false);
    std::string name = index;
    if (s == State::Working) {
        StopWorkTimer();
        engine::Ref<BaseStaff> self(this);
        // The wait is (1 - rate) * serve time: with a serve time of 10 and a rate of 0.2 it is 8
        // seconds, and with the default rate of 0 the full 10.
        workTimer_ = Timer::DelayCallBack(WorkSeconds(rate), [self, action] {
            if (!self) return;
            // Dropped before the action runs, because the action may enter Working again and store
            // a new timer here, which a later reset would lose.
            self->workTimer_.reset();
            if (action) action();
        });
    } else if (name.empty() && (s == State::Work || s == State::Walk)) {
        name = s == State::Work ? "work" : "walk";
    }
    curIndex = name;
    if (animator && !curIndex.empty()) animator->SetBool(curIndex, true);
    // Entering the same state again does not restart its age.
    if (state != s) stateAge_ = 0;
    state = s;
}

// Shows the walk, then applies s on arrival. Without a mover or a home node the arrival happens at
// once, so the member still reaches s.
void BaseStaff::BackInit(State s) {
    SetState(State::Walk);
    FindHome();
    engine::Ref<BaseStaff> self(this);
    auto arrive = [self, s] {
        if (!self) return;
        self->rect().localScale = self->initScale;
        self->SetState(s);
        if (s == State::Moyu) self->OnMoyu();
    };
    if (!mover || !cloestPoint) {
        arrive();
        return;
    }
    mover->MoveToPoint(cloestPoint.get(), arrive);
}

void BaseStaff::OnWork() { SetState(State::Work); }

void BaseStaff::Update() {
    // Counts even while the simulation is paused; only the slacking clock in FrameStep waits for
    // ScriptMain::isUpdate.
    stateAge_ += engine::Time::deltaTime();
    FrameStep();
}

void BaseStaff::FrameStep() {
    if (!ScriptMain::isUpdate || !data) return;
    // One timer serves two purposes: outside a bout it counts towards moyuTime, and during a bout
    // it counts towards kMoyuLength. OnMoyu zeroes it between the two.
    moyuTimer += engine::Time::deltaTime();
    if (state == State::Moyu) {
        if (moyuTimer >= kMoyuLength) {
            MoyuEnd(false);
            // A bout that runs out starts the next wait from zero.
            moyuTimer = 0;
        }
    } else if (IsMoyu() && state == State::Idle) {
        // The timer also grows during work, so an overdue member finishes its task and slacks once
        // it is idle.
        OnMoyu();
    }
}

void BaseStaff::UpdateRoom() {
    if (!room) return;
    room->OnTipUpdate();
    room->UpdateArrow();
}

void BaseStaff::OnMoyu() {
    moyuTimer = 0;
    SetState(State::Moyu);
    ++moyuBouts;
    if (popo) {
        popo->SetSpriteByName("popo" + std::to_string(engine::Random::Global().Range(0, 3)));
        popo->gameObject()->SetActive(true);
    }
    // Called after the state change, so the room sees the member as already slacking.
    UpdateRoom();
    if (raycaster) raycaster->raycastTarget = true;
}

void BaseStaff::Btn_Click() {
    if (state != State::Moyu) return;
    MoyuEnd(true);
    PlaySound::Play(PlaySound::Source::Game, "button");
}

void BaseStaff::MoyuEnd(bool isClick) {
    SetState(State::Idle);
    if (popo) popo->gameObject()->SetActive(false);
    UpdateRoom();
    if (raycaster) raycaster->raycastTarget = false;
    // Only a tap earns a prize; a bout that times out, or a record with no awards, pays nothing.
    if (!isClick || !data || data->data.moyuAwards.empty()) return;
    // Fetched once, so the payment, the coin burst and the analytics event all use the same prize.
    MoyuAward prize = data->Award();
    PlayerInfo::Inst().CoinDeal(prize.award, prize.awardType);
    if (CoinCollect* burst = CoinCollect::Inst()) burst->BoombToCollect(prize.award, prize.awardType);
    SDK_GA_Manager::Inst().OnCustomEvent(
        Custom_Event::Moyu,
        std::map<std::string, std::string>{{"员工id", SDK_GA_Manager::Pad(data->index, 2)},
                                           {"奖励类型", std::to_string(static_cast<int>(prize.awardType))},
                                           {"奖励数量", SDK_GA_Manager::Pad(prize.award, 4)}});
}

// Measures the member's horizontal offset from the room's centre against half the canvas width.
// With a width of 1080 the limit is 540: -600 gives -1, 600 gives 1, and exactly 540 gives 0.
int BaseStaff::ScreenBorder() const {
    if (state != State::Moyu || !room) return 0;
    // The UI camera shows canvas space one to one: the world position is already the screen point.
    engine::Affine2D toRoom = room->rect().WorldMatrix().Inverse();
    engine::Vec2 local = toRoom.Apply(rect().WorldPosition());
    local.x -= room->rect().LocalRect().center().x;
    int w = static_cast<int>(UIManager::canvasSize.x > 0 ? UIManager::canvasSize.x : 1080) / 2;
    if (local.x < -w) return -1;
    if (local.x > w) return 1;
    return 0;
}

}  // namespace game
