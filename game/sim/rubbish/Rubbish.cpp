// A rubbish spot: showing a piece, the player's two-second sweep, the cleaner's claim and the pay-out.
#include "game/sim/rubbish/Rubbish.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateContext.h"
#include "game/data/LanguageManager.h"
#include "game/economy/PlayerInfo.h"
#include "game/sim/staff/SimModels.h"
#include "game/ui/feedback/CoinCollect.h"
#include "game/ui/feedback/Tips.h"
#include "game/sim/paths/PathHouseMgr.h"
#include "game/ui/PlaySound.h"
#include "game/ui/Timer.h"
#include "game/sim/rooms/TapTargets.h"

namespace game {

// Carries one rubbish spot from appearing to being paid for. OnShow lays a piece; then either a
// tap starts the timed sweep in Btn_Click or a cleaner claims the piece through OnSelect, and both
// routes finish in OnClean, which hides the spot and pays. isShow, isSelect and sweeping_ hold the
// stage: lying, claimed, being swept. Hide clears all three without paying.
LK_REGISTER_COMPONENT(Rubbish);

namespace {
template <class T>
void LinkComponent(engine::TemplateContext& ctx, const engine::Json& fields, const char* key, engine::Ref<T>& out) {
    if (auto it = fields.find(key); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [&out](engine::GameObject* g) { out = g ? g->GetComponent<T>() : nullptr; });
}
}  // namespace

// Without a restaurant model the level index is 0 and a piece pays 10; at index 2 it pays 10 * (2
// + 1) = 30.
int Rubbish::Value() {
    return 10 * (sim::LevelIndex() + 1);
}

void Rubbish::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    LinkComponent(ctx, fields, "icon", icon);
    LinkComponent(ctx, fields, "border", border);
    if (auto it = fields.find("animator"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { animator = g; });
}

void Rubbish::Awake() { Init(); }

// Awake, Hide and OnShow all call this, so whichever runs first sets the spot up. Without the
// isInit guard each call would add another click handler.
void Rubbish::Init() {
    if (isInit) return;
    isInit = true;
    button = gameObject()->GetComponent<engine::Button>();
    if (!button) button = gameObject()->AddComponent<engine::Button>();
    TapTargets::Mark(gameObject(), TapTargets::kRubbish);
    engine::Ref<Rubbish> self(this);
    button->onClick.Add([self] {
        if (self) self->Btn_Click();
    });
}

void Rubbish::Hide() {
    Init();
    isShow = false;
    isSelect = false;
    sweeping_ = false;
    if (animator) animator->SetActive(false);
    gameObject()->SetActive(false);
}

void Rubbish::OnShow() {
    Init();
    int k = engine::Random::Global().Range(1, 4);
    if (icon) {
        icon->SetSpriteByName("rubbish" + std::to_string(k));
        icon->SetNativeSize();
    }
    if (border) {
        border->SetSpriteByName("rubbish" + std::to_string(k) + "_border");
        border->SetNativeSize();
        border->gameObject()->SetActive(true);
    }
    gameObject()->SetActive(true);
    if (button) button->interactable = true;
    isShow = true;
    isSelect = false;
    sweeping_ = false;
}

bool Rubbish::IsSweeping() const { return sweeping_; }

void Rubbish::Btn_Click() {
    if (!isShow || sweeping_) return;
    // A claimed piece is left to the cleaner: the tap shows a hint and starts no sweep.
    if (isSelect) {
        if (Tips* tips = Tips::Inst()) tips->ShowTips(LanguageManager::GetLanguage("rubbishTip"));
        return;
    }
    if (animator) animator->SetActive(true);
    if (button) button->interactable = false;
    // isShow drops at once but the object stays active, so the piece stops counting as lying while
    // OnClean can still find it there and pay.
    isShow = false;
    sweeping_ = true;
    PlaySound::Play(PlaySound::Source::Game, "saodi");
    engine::Ref<Rubbish> self(this);
    Timer::DelayCallBack(kSweepTime, [self] {
        if (!self) return;
        int v = Value();
        self->OnClean();
        if (CoinCollect* burst = CoinCollect::Inst()) burst->BoombToCollect(v, Currency::Coin);
        if (self->animator) self->animator->SetActive(false);
    });
}

// isShow stays true, so a claimed piece still counts as lying until OnClean.
void Rubbish::OnSelect() {
    if (border) border->gameObject()->SetActive(false);
    isSelect = true;
}

void Rubbish::OnClean() {
    // A piece already gone (a cleaner arriving after the player's sweep) pays nothing more.
    bool wasThere = gameObject()->activeSelf();
    // Must follow the read of wasThere, which would otherwise be false for every piece and stop
    // the payment.
    gameObject()->SetActive(false);
    isShow = false;
    isSelect = false;
    sweeping_ = false;
    if (wasThere) PlayerInfo::Inst().CoinDeal(Value(), Currency::Coin);
}

// Without a hall this returns null and stores nothing, so the next call searches again.
PathPoint* Rubbish::GetPathPoint() {
    if (!pathPoint)
        if (PathHouseMgr* hall = PathHouseMgr::Inst()) pathPoint = hall->GetClosestPoint(rect().WorldPosition());
    return pathPoint.get();
}

}  // namespace game
