// Notice markers: what each kind shows, and the registry the refresh calls go through.
#include "game/economy/reddots/RedPointMgr.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "engine/tweens/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/data/LanguageManager.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/reddots/RedPointHooks.h"
#include "game/economy/tasks/D_Task.h"
#include "game/ui/feedback/Tips.h"

namespace game {

// Decides which notices are due and shows each on the one marker registered for its kind. Awake
// enters a marker in a static map keyed by its kind and OnDestroy takes it out; in between,
// RedPointUpdate finds the marker by kind and calls Refresh, which sets the dot from IsDue. Since
// the kind is the map key, redPoint has to be read before Awake and stay unchanged until
// OnDestroy. The Task kind differs: its refresh gives a tip and calls the task bar hook instead of
// setting a dot.
LK_REGISTER_COMPONENT(RedPointMgr);

namespace {
// The order must match the enum values, because Name indexes by the cast value and FromName casts
// the position back: "Level" sits at 2, which is RedPoint::Level. The bound 5 in FromName and Read
// has to grow with this list.
constexpr std::string_view kNames[] = {"Task", "Shop", "Level", "Currency", "SignIn"};

// An unset hook counts as "not due", so its notice stays off.
bool Ask(const std::function<bool()>& seam) { return seam && seam(); }

// A set hook replaces ScriptMain's answer. With neither of them the guide counts as unfinished,
// which holds the Shop notice back.
bool GuideComplete() {
    if (RedPointHooks::Get().guideComplete) return RedPointHooks::Get().guideComplete();
    ScriptMain* main = ScriptMain::Inst();
    return main && main->IsGuideComplete();
}

bool TaskReady() {
    if (!DataManager::HasModle("D_Task")) return false;
    return DataManager::GetModle<D_Task>()->IsShowTask();
}
}  // namespace

// The map is built on the first call, so it does not depend on the order in which other files'
// statics are set up.
std::map<RedPointMgr::RedPoint, engine::Ref<RedPointMgr>>& RedPointMgr::redPoints() {
    static std::map<RedPoint, engine::Ref<RedPointMgr>> registry;
    return registry;
}

std::string_view RedPointMgr::Name(RedPoint redPoint) { return kNames[static_cast<int>(redPoint)]; }

bool RedPointMgr::FromName(std::string_view name, RedPoint& out) {
    for (int i = 0; i < 5; ++i)
        if (kNames[i] == name) {
            out = static_cast<RedPoint>(i);
            return true;
        }
    return false;
}

bool RedPointMgr::IsDue(RedPoint redPoint) {
    const RedPointHooks& h = RedPointHooks::Get();
    switch (redPoint) {
        case RedPoint::Task: return TaskReady();
        case RedPoint::Shop: return PlayerInfo::Inst().IsShowRed() && GuideComplete();
        case RedPoint::Level: return Ask(h.couldLevelUp);
        case RedPoint::Currency: return Ask(h.giftPacksWantAttention);
        case RedPoint::SignIn: return Ask(h.canSignInToday);
    }
    return false;
}

void RedPointMgr::RedPointUpdate(RedPoint redPoint) {
    auto& registry = redPoints();
    auto it = registry.find(redPoint);
    if (it == registry.end()) return;
    if (RedPointMgr* marker = it->second.get()) marker->Refresh(false);
}

void RedPointMgr::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    engine::Behaviour::Read(fields, ctx);
    if (auto it = fields.find("redPoint"); it != fields.end()) {
        // Takes a number from 0 to 4 or a name, so 3 and "Currency" mean the same. A value such as
        // 7 is only logged, and redPoint keeps what it had, Task by default.
        if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < 5)
            redPoint = static_cast<RedPoint>(it->get<int>());
        else if (!it->is_string() || !FromName(it->get<std::string>(), redPoint))
            engine::Log::Warningf("RedPointMgr: unknown kind {}", it->dump());
    }
    if (auto it = fields.find("redPointObj"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { redPointObj = g; });
    if (auto it = fields.find("animator"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) {
            animator = g ? g->GetComponent<engine::Animator>() : nullptr;
        });
}

void RedPointMgr::Awake() {
    // One marker per kind: a second one replaces the first (the layout places one of each).
    redPoints()[redPoint] = engine::Ref<RedPointMgr>(this);
    registered_ = true;
}

void RedPointMgr::OnDestroy() {
    // The pulse loops without end on this object's rect, so it has to stop before the object is
    // gone.
    pulse_.Kill();
    auto& registry = redPoints();
    auto it = registry.find(redPoint);
    // If another marker of this kind has taken over the entry, it must survive this one's end, so
    // only an own or empty entry is erased.
    if (registered_ && it != registry.end() && (it->second.get() == this || !it->second)) registry.erase(it);
    registered_ = false;
}

void RedPointMgr::OnEnable() {
    // A layout built outside a running game (previews, template checks) has nothing to read yet.
    if (ScriptMain::Inst()) Refresh(true);
}

bool RedPointMgr::IsShown() const {
    if (redPoint == RedPoint::Task) return false;
    engine::GameObject* dot = redPointObj.get();
    // The dot's own flag stays true while a parent is hidden, so the marker's place in the
    // hierarchy is checked too.
    return dot && dot->activeSelf() && gameObject()->activeInHierarchy();
}

void RedPointMgr::Refresh(bool initial) {
    switch (redPoint) {
        case RedPoint::Task:
            // No dot: the finished task gets a tip, and the bar shows its collect button.
            if (!initial && TaskReady())
                if (Tips* tips = Tips::Inst()) tips->ShowTips(LanguageManager::GetLanguage("rw_dc"));
            // Runs on the initial refresh as well, whether or not a task is ready.
            if (RedPointHooks::Get().refreshHomeTaskBar) RedPointHooks::Get().refreshHomeTaskBar();
            return;
        case RedPoint::Level: {
            bool show = IsDue(redPoint);
            if (engine::GameObject* dot = redPointObj.get()) dot->SetActive(show);
            if (show) {
                // The tween is made once, then paused and resumed. While the marker is inactive
                // none is made; the refresh in OnEnable makes up for that.
                if (pulse_)
                    pulse_.Play();
                else if (gameObject()->activeInHierarchy())
                    pulse_ = engine::DOScale(gameObject()->rect(), 1.12f, 0.45f)
                                 .SetEase(engine::Ease::InOutSine)
                                 .SetLoops(-1, engine::LoopType::Yoyo);
            } else {
                pulse_.Pause();
                // A paused pulse stops at whatever size it had reached, up to 1.12, so the scale
                // is put back by hand.
                gameObject()->rect().localScale = {1, 1, 1};
            }
            return;
        }
        default: ShowDot(IsDue(redPoint)); return;
    }
}

void RedPointMgr::ShowDot(bool show) {
    if (engine::GameObject* dot = redPointObj.get()) dot->SetActive(show);
    if (engine::Animator* anim = animator.get()) {
        anim->setEnabled(show);
        // Switching the animator off leaves the last rotation in place, so the marker is set
        // upright again.
        if (!show) anim->gameObject()->rect().localRotation = 0;
    }
}

}  // namespace game
