// The god of wealth's cruise, his tapped stay and what his leaving counts.
#include "game/sim/visitors/Caishen.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/staff/Staff.h"
#include "game/sim/paths/Mover.h"
#include "game/sim/paths/PathPoint.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/sim/staff/SimModels.h"
#include "game/sim/staff/StaffHooks.h"
#include "game/sim/staff/StaffMgr.h"
#include "game/sim/visitors/PanelCaishen.h"
#include "game/ui/PlaySound.h"
#include "game/ui/UIManager.h"
#include "game/sim/rooms/TapTargets.h"

namespace game {

// Plays one visit from OnCruise to OnDisappear. Untapped, he walks his path node by node and
// leaves at the end. A tap stops him, opens his window and starts a countdown in Update, which
// then ends the visit. Only tapped visits are counted, and enough of them make him a staff member.
LK_REGISTER_COMPONENT(Caishen);

void Caishen::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    if (auto it = fields.find("path"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            path.clear();
            // Entries without a PathPoint stay as null, so the indexes still match the layout's
            // list.
            for (auto* g : list) path.emplace_back(g ? g->GetComponent<PathPoint>() : nullptr);
        });
}

void Caishen::Awake() {
    // Remembered so that OnDisappear can put him back for the next visit.
    initPos = rect().anchoredPosition;
    if (!mover) mover = gameObject()->GetComponent<Mover>();
    if (!anim) anim = gameObject()->GetComponent<engine::Animator>();
    engine::Ref<Caishen> self(this);
    if (mover)
        mover->moveAnim = [self](bool walking) {
            // The flag is chosen at the moment of the call, so a tap changes which animation later
            // movement drives.
            if (self && self->anim) self->anim->SetBool(self->hasClick ? "saqian" : "walk", walking);
        };
    engine::Button* button = gameObject()->GetComponent<engine::Button>();
    if (!button) button = gameObject()->AddComponent<engine::Button>();
    button->onClick.Add([self] {
        if (self) self->Btn_Click();
    });
    TapTargets::Mark(gameObject(), TapTargets::kPerson);
}

bool Caishen::IsShow() const { return gameObject()->activeSelf(); }

engine::Routine Caishen::OwnSorting() {
    co_await engine::NextFrame();
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = kSortOrder;
    }
}

// Clears what the last visit left behind. A disappearTimer of -1 means not tapped yet, and
// hasClick must be false before WalkTo so that the walking flag is used.
void Caishen::OnCruise() {
    gameObject()->SetActive(true);
    StartRoutine(OwnSorting());
    pathIndex = 0;
    disappearTimer = -1;
    hasClick = false;
    WalkTo(0);
    PlaySound::Play(PlaySound::Source::Game, "2bg", true, 1);
    if (auto& show = StaffHooks::Get().showButton) show("caishen");
}

// Each arrival starts the next leg. Running out of nodes, or having no mover, ends the visit.
void Caishen::WalkTo(int i) {
    if (i >= static_cast<int>(path.size()) || !mover) {
        OnDisappear();
        return;
    }
    engine::Ref<Caishen> self(this);
    mover->MoveToPoint(path[i].get(), [self, i] {
        if (!self) return;
        self->pathIndex = i + 1;
        if (self->pathIndex < static_cast<int>(self->path.size())) self->WalkTo(self->pathIndex);
        else self->OnDisappear();
    });
}

void Caishen::Btn_Click() {
    if (!IsShow()) return;
    // Only the first tap starts the countdown; later taps bring the window back without adding
    // time.
    if (disappearTimer < 0) {
        lastTime = static_cast<int>(disappearTime);
        disappearTimer = disappearTime;
    }
    clickTimer = 0.2f;
    // Stopped before hasClick is set, so a stop reported during this call still goes to the "walk"
    // flag.
    if (mover) mover->IsMove(false);
    hasClick = true;
    const std::string name = UIManager::NameOf<PanelCaishen>();
    // His window covers the hall while it is up; opening it twice would build a second one.
    if (auto* shown = UIManager::GetUI<PanelCaishen>()) {
        shown->caishen = this;
        shown->ShowTime(lastTime);
        return;
    }
    // A hidden window is reused before a new one is built, and it is given its visitor before it
    // opens.
    auto* panel = UIManager::GetHideUI<PanelCaishen>();
    if (!panel) panel = dynamic_cast<PanelCaishen*>(UIManager::CreateUIWindow(name));
    if (panel) panel->caishen = this;
    UIManager::OpenUIWindow(name);
}

void Caishen::FollowWithCamera(float afterSeconds) {
    follow_ = IsShow();
    followWait_ = afterSeconds;
}

void Caishen::KeepInView() {
    RoomMgr* rooms = RoomMgr::Inst();
    BaseRoom* hall = rooms ? rooms->GetRoom(Room::HouseIn) : nullptr;
    // Leaving the hall or dragging it ends the following for good, even during the opening wait;
    // it resumes only through FollowWithCamera.
    if (!IsShow() || !hall || rooms->curRoom != Room::HouseIn || (hall->scrollRect && hall->scrollRect->dragging())) {
        follow_ = false;
        return;
    }
    if (followWait_ > 0) {
        followWait_ -= engine::Time::deltaTime();
        return;
    }
    // The same place the shortcut slides to: the hall's strip at minus his x.
    hall->SetPos(-rect().anchoredPosition.x, 0);
}

void Caishen::Update() {
    if (follow_) KeepInView();
    if (clickTimer > 0) clickTimer -= engine::Time::deltaTime();
    // Covers both the untapped visit at -1 and a countdown that has ended.
    if (disappearTimer <= 0) return;
    disappearTimer -= engine::Time::deltaTime();
    // Rounded up, so 9.4 seconds left shows 10, and the window is updated only when the whole
    // number changes.
    int k = static_cast<int>(std::ceil(disappearTimer));
    if (k != lastTime) {
        lastTime = k;
        if (auto* panel = UIManager::GetUI<PanelCaishen>()) panel->ShowTime(k);
    }
    if (disappearTimer <= 0) {
        OnDisappear();
        if (UIManager::GetUI<PanelCaishen>()) UIManager::CloseUIWindow(UIManager::NameOf<PanelCaishen>());
    }
}

// Shared end of both kinds of visit. Deactivating him makes IsShow false, so further taps are
// ignored.
void Caishen::OnDisappear() {
    follow_ = false;
    if (mover) mover->IsMove(false);
    gameObject()->SetActive(false);
    rect().anchoredPosition = initPos;
    disappearTimer = -1;
    PlaySound::Play(PlaySound::Source::Game, "bg", true, 1);
    if (auto& close = StaffHooks::Get().closeButton) close("caishen");
    if (!hasClick) return;
    PlayerInfo& player = PlayerInfo::Inst();
    player.SetCaishenCollectTimes(player.CaishenCollectTimes() + 1);
    // The count goes on rising past the limit, so if the staff record can't be found now, a later
    // tapped visit tries again. Once he is unlocked, the check below stops a second joining.
    if (player.CaishenCollectTimes() < kCollectToJoin) return;
    Staff* staff = sim::StaffModel();
    StaffHindle* god = staff ? staff->Get(StaffMgr::kCaishenId) : nullptr;
    if (!god || god->IsUnlock()) return;
    // The level is set first, so the manager finds the record up to date when it is told.
    god->SetLevel(0);
    if (StaffMgr* mgr = StaffMgr::Inst()) mgr->OnStaffUnlock(StaffMgr::kCaishenId);
}

}  // namespace game
