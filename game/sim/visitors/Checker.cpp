// The inspector's visit: the walk to a rubbish spot, the fine, the way out.
#include "game/sim/visitors/Checker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/ui/Canvas.h"
#include "game/sim/paths/Mover.h"
#include "game/sim/paths/PathHouseMgr.h"
#include "game/sim/rubbish/RubbishMgr.h"
#include "game/sim/staff/StaffHooks.h"
#include "game/sim/visitors/PanelTicket.h"
#include "game/ui/PlaySound.h"
#include "game/ui/UIManager.h"

namespace game {

// Runs one inspection visit as a chain of callbacks: OnCheck shows him and sends the mover to the
// spot, arrival starts Inspect, and Inspect ends in Leave, whose callback hides him and puts him
// back at his start position. A leg that cannot be walked, for want of a mover, spot or exit,
// calls its arrival step directly, so the visit still reaches its end. OnCheck picks target, and
// Inspect judges that same target on arrival.
LK_REGISTER_COMPONENT(Checker);

void Checker::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    if (auto it = fields.find("anim"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            anim.clear();
            // A null object gives an empty Ref in the list, which SetAnims skips.
            for (auto* g : list) anim.emplace_back(g ? g->GetComponent<engine::Animator>() : nullptr);
        });
}

void Checker::Awake() {
    initPos = rect().anchoredPosition;
    if (!mover) mover = gameObject()->GetComponent<Mover>();
    if (anim.empty())
        if (auto* a = gameObject()->GetComponent<engine::Animator>()) anim.emplace_back(a);
    // The mover keeps the callback, so it holds a Ref that can be tested instead of a bare this.
    engine::Ref<Checker> self(this);
    if (mover)
        mover->moveAnim = [self](bool walking) {
            if (self) self->SetAnims("walk", walking);
        };
}

bool Checker::IsShow() const { return gameObject()->activeSelf(); }

void Checker::SetAnims(const char* flag, bool on) {
    for (auto& a : anim)
        if (a) a->SetBool(flag, on);
}

engine::Routine Checker::OwnSorting() {
    co_await engine::NextFrame();
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->overrideSorting = true;
}

void Checker::OnCheck() {
    PlaySound::Play(PlaySound::Source::Game, "jcy");
    if (auto& show = StaffHooks::Get().showButton) show("checker");
    RubbishMgr* mgr = RubbishMgr::Inst();
    target = mgr ? mgr->GetCheckPoint() : nullptr;
    gameObject()->SetActive(true);
    StartRoutine(OwnSorting());
    phase = "walk";
    engine::Ref<Checker> self(this);
    auto arrive = [self] {
        if (self) self->StartRoutine(self->Inspect());
    };
    PathPoint* spot = target ? target->GetPathPoint() : nullptr;
    if (!mover || !spot) {
        arrive();
        return;
    }
    mover->MoveToPoint(spot, arrive);
    // The first visit is the inspector's tutorial, which lets him walk on when it is done. Without a
    // tutorial to do that he walks on at once rather than stand frozen for the rest of the run.
    auto& startGuide = StaffHooks::Get().startGuide;
    if (!GuidePassed(kGuideId) && startGuide) {
        mover->IsMove(false);
        StartRoutine(StartGuideWhenClear());
    }
}

// The tutorial's screen covers every window: started over the recipe shop or the renovation screen it would
// leave their Quit buttons out of reach and point at a hall the window hides. He waits, standing, until the
// home screen is the only window up, as the rubbish tutorial does.
engine::Routine Checker::StartGuideWhenClear() {
    co_await engine::Until([] { return UIManager::ShowUICount() <= 1; });
    if (auto& startGuide = StaffHooks::Get().startGuide) startGuide(kGuideId);
}

engine::Routine Checker::Inspect() {
    phase = "inspect";
    if (target && target->isShow) {
        SetAnims("work", true);
        PlaySound::Play(PlaySound::Source::Game, "fakuan");
        co_await engine::Seconds(kFineTime);
        SetAnims("work", false);
        UIManager::OpenUIWindow(UIManager::NameOf<PanelTicket>());
    }
    Leave();
}

void Checker::Leave() {
    phase = "leave";
    engine::Ref<Checker> self(this);
    auto gone = [self] {
        if (!self) return;
        if (auto& close = StaffHooks::Get().closeButton) close("checker");
        // Hidden before he is moved, so the jump back to initPos is not seen.
        self->phase = "";
        self->gameObject()->SetActive(false);
        self->rect().anchoredPosition = self->initPos;
    };
    PathHouseMgr* hall = PathHouseMgr::Inst();
    if (!mover || !hall || !hall->goOutPoint) {
        gone();
        return;
    }
    mover->MoveToPoint(hall->goOutPoint.get(), gone);
}

}  // namespace game
