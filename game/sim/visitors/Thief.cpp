// The thief's sneaking round, the theft and the run for the gate.
#include "game/sim/visitors/Thief.h"

#include <cmath>
#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "game/sim/staff/StaffHooks.h"
#include "game/sim/visitors/BackyardVisitors.h"
#include "game/sim/visitors/FarmAccess.h"
#include "game/ui/Timer.h"
#include "game/sim/rooms/TapTargets.h"

namespace game {

// Moves the thief in two ways. While Going or Runing, FixedUpdate steps him towards target, which
// HeadFor sets; while Stealing, FixedUpdate leaves him alone and the StealSequence routine moves
// him with tweens. OnShow starts a visit, and after showTime Steal either begins the theft or,
// with no crop left, sends him off. Btn_Click can end both the sneaking and the theft. All these
// ways out meet in RunAway, and he is hidden once he reaches the spawn point.
LK_REGISTER_COMPONENT(Thief);

namespace {
// The callback holds a reference to out, so out must still exist when the link is resolved; the
// callers pass members of the component.
void LinkObject(const engine::Json& fields, engine::TemplateContext& ctx, const char* key,
                engine::Ref<engine::GameObject>& out) {
    if (auto it = fields.find(key); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g; });
}
FarmAccess* Farm() {
    auto& farm = StaffHooks::Get().farm;
    return farm ? farm() : nullptr;
}
}  // namespace

const char* Thief::StateName(State s) {
    switch (s) {
        case State::Going: return "Going";
        case State::Stealing: return "Stealing";
        case State::Runing: return "Runing";
    }
    return "Going";
}

void Thief::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    speed = fields.value("speed", speed);
    if (auto it = fields.find("path"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            path.clear();
            for (auto* g : list) path.emplace_back(g);
        });
    LinkObject(fields, ctx, "spawnPoint", spawnPoint);
    LinkObject(fields, ctx, "finger", finger);
}

void Thief::Awake() {
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    parent = gameObject()->parent();
    engine::Button* button = gameObject()->GetComponent<engine::Button>();
    if (!button) button = gameObject()->AddComponent<engine::Button>();
    engine::Ref<Thief> self(this);
    button->onClick.Add([self] {
        if (self) self->Btn_Click();
    });
    TapTargets::Mark(gameObject(), TapTargets::kPerson);
}

bool Thief::IsShow() const { return gameObject()->activeSelf(); }

void Thief::OnShow() {
    if (spawnPoint) rect().SetWorldPosition(spawnPoint->rect().WorldPosition());
    showTimer = 0;
    // A new number makes a theft timer left from an earlier visit stale.
    ++visit_;
    state = State::Going;
    // Needed on each visit, since RunAway(true) leaves the speed at 300. It also replaces the
    // speed set by Read.
    speed = kSneakSpeed;
    gameObject()->SetActive(true);
    if (animator) animator->SetBool("run", false);
    // Must be on before HeadFor, which turns the finger only while it is active.
    if (finger) finger->SetActive(true);
    pathPoint = 0;
    HeadFor(path.empty() ? spawnPoint.get() : path[0].get());
    BackyardVisitors::UpdateBubbles();
    if (auto& show = StaffHooks::Get().showButton) show("thief");
}

// Turns a world position into an anchored target by adding the world distance, so both must use
// the same scale. At world x 400 and anchored x -100, a point at world x 650 gives target x 150;
// that lies to the right, so scale x becomes -1 and the finger's offset -55. A null point keeps
// the old target.
void Thief::HeadFor(const engine::GameObject* point) {
    if (!point) return;
    engine::Vec2 delta = point->rect().WorldPosition() - rect().WorldPosition();
    target = {rect().anchoredPosition.x + delta.x, rect().anchoredPosition.y + delta.y, 0};
    bool toRight = target.x > rect().anchoredPosition.x;
    rect().localScale = toRight ? engine::Vec3{-1, 1, 1} : engine::Vec3{1, 1, 1};
    if (finger && finger->activeSelf()) {
        float sx = rect().localScale.x;
        finger->rect().localScale = {sx, 1, 1};
        finger->rect().anchoredPosition = {55 * sx, 23, 0};
    }
}

// Returns true once he is within 1 unit, measured after the move. With a step of 4.5 and 12 to go,
// the distance falls to 7.5, then 3, then 0 as the last step lands on the target.
bool Thief::StepTowardsTarget(float dt) {
    engine::Vec3& pos = rect().anchoredPosition;
    engine::Vec3 d = target - pos;
    float dist = std::sqrt(d.x * d.x + d.y * d.y);
    float step = speed * dt;
    if (dist <= step) pos = {target.x, target.y, pos.z};
    else pos = pos + d * (step / dist);
    engine::Vec3 left = target - pos;
    return std::sqrt(left.x * left.x + left.y * left.y) <= 1;
}

void Thief::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (state == State::Going) {
        showTimer += dt;
        // Checked before the step, so the theft starts from wherever he is on his round, not from
        // a path point.
        if (showTimer >= showTime) {
            Steal();
            return;
        }
        // The path is walked in a loop: with four points, index 3 is followed by 0. The empty test
        // guards the modulo against a zero size.
        if (StepTowardsTarget(dt) && !path.empty()) {
            pathPoint = (pathPoint + 1) % static_cast<int>(path.size());
            HeadFor(path[pathPoint].get());
        }
    } else if (state == State::Runing) {
        if (StepTowardsTarget(dt)) {
            gameObject()->SetActive(false);
            BackyardVisitors::UpdateBubbles();
        }
    }
}

void Thief::Btn_Click() {
    if (!IsCouldRun()) return;
    if (finger) finger->SetActive(false);
    if (state == State::Stealing) {
        // Caught in the act: the theft stops here (its timer finds the visit over) and he leaves the plot.
        StopAllRoutines();
        // A scale tween still running would overwrite the size that StepOutOfPlot restores.
        engine::KillTweens(&rect());
        ++visit_;
        // Must come before RunAway, whose HeadFor works out the way to the gate from his current
        // position and parent.
        StepOutOfPlot();
    }
    RunAway(true);
}

void Thief::StepOutOfPlot() {
    // A tap in the first 0.2 s finds him still under his own parent, and nothing is moved.
    // Otherwise the parent goes back first, because lastPos was taken in its coordinates.
    if (parent && gameObject()->parent() != parent.get()) gameObject()->SetParent(parent.get());
    rect().anchoredPosition = lastPos;
    // The tween may have stopped at any size: -0.4 becomes -1, while 0.4 or 0 becomes 1.
    rect().localScale = {rect().localScale.x < 0 ? -1.0f : 1.0f, 1, 1};
}

// With run false he leaves at sneaking pace, without the running animation. Without a spawn point
// the last target stands, and he vanishes there.
void Thief::RunAway(bool run) {
    if (run) {
        speed = kRunSpeed;
        if (animator) animator->SetBool("run", true);
    }
    HeadFor(spawnPoint.get());
    state = State::Runing;
    BackyardVisitors::UpdateBubbles();
    if (auto& close = StaffHooks::Get().closeButton) close("thief");
}

void Thief::Steal() {
    FarmAccess* farm = Farm();
    engine::GameObject* land = farm ? farm->GetCropLand() : nullptr;
    if (!land) {
        // The last crop was harvested while he sneaked about: nothing to take.
        if (finger) finger->SetActive(false);
        RunAway(false);
        return;
    }
    state = State::Stealing;
    // Saved before the sequence changes his parent and position; both ways out of the theft return
    // him here.
    lastPos = rect().anchoredPosition;
    if (finger) finger->SetActive(false);
    BackyardVisitors::UpdateBubbles();
    if (auto& close = StaffHooks::Get().closeButton) close("thief");
    StartRoutine(StealSequence(land));
}

// He shrinks, reappears at the plot, steals, shrinks again and grows back at lastPos. The waits
// add up to about 3.1 s (four of 0.2 and one of 2.3), with the crop taken after about 2.7 s. If
// the plot is gone after the first shrink, he goes through the motions where he stands.
engine::Routine Thief::StealSequence(engine::Ref<engine::GameObject> land) {
    constexpr float kPop = 0.2f;
    engine::DOScale(rect(), 0.0f, kPop).SetEase(engine::Ease::OutSine);
    co_await engine::Seconds(kPop);
    if (land) {
        gameObject()->SetParent(land->parent());
        rect().anchoredPosition = land->rect().anchoredPosition + engine::Vec3{93.5f, -76, 0};
    }
    engine::DOScale(rect(), 1.0f, kPop).SetEase(engine::Ease::OutSine);
    co_await engine::Seconds(kPop);
    if (animator) animator->SetTrigger("steal");
    // The timer may outlive this routine (the thief gone with the scene): it reaches him through a Ref. The
    // wait reads a member, so the awaited condition holds nothing that needs destroying (a captured
    // shared_ptr was released twice when the game quit in the middle of a theft).
    stealDone_ = false;
    engine::Ref<engine::GameObject> plot = land;
    engine::Ref<Thief> self(this);
    // Copied now, so the timer compares the visit it was started in with the one current when it
    // fires.
    const int visit = visit_;
    Timer::DelayCallBack(kStealTime, [plot, self, visit] {
        if (!self || self->visit_ != visit) return;  // chased off meanwhile (or gone with the scene)
        if (FarmAccess* farm = Farm(); farm && plot) farm->OnSteal(plot.get());
        // Set even when the farm or the plot is gone, or the routine would wait here for good.
        self->stealDone_ = true;
    });
    co_await engine::Until([this] { return stealDone_; });
    engine::DOScale(rect(), 0.0f, kPop).SetEase(engine::Ease::OutSine);
    co_await engine::Seconds(kPop);
    if (parent) gameObject()->SetParent(parent.get());
    rect().anchoredPosition = lastPos;
    engine::DOScale(rect(), 1.0f, kPop).SetEase(engine::Ease::OutSine);
    co_await engine::Seconds(kPop);
    RunAway(true);
}

}  // namespace game
