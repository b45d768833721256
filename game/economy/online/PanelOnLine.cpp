// The online-award window: due state, countdown, collecting and the slot draw.
#include "game/economy/online/PanelOnLine.h"

#include <cstdio>
#include <limits>
#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/tweens/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/data/LanguageManager.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/RewardPopAnim.h"
#include "game/economy/TextFormat.h"
#include "game/economy/UiLinks.h"
#include "game/economy/online/OnlineAward.h"
#include "game/economy/online/ScollToDraw.h"
#include "game/platform/analytics/SDK_GA_Manager.h"
#include "game/ui/feedback/CoinCollect.h"
#include "game/ui/Timer.h"
#include "game/ui/UIManager.h"

namespace game {

// Runs the online-award window, from the countdown to the payment. OnOpen loads the pending award,
// and Update counts down until StateUpdate swaps the countdown for the reel. The player then takes
// the award once through Get, or pulls the lever through Btn_Double, which spins the reel and
// offers an ad. OnTigerEnd takes the drawn multiplier, animates the amount and finishes in Get,
// the single place that pays and moves the chain on. The flag drawing_ covers the whole draw and
// locks the other buttons meanwhile.
LK_REGISTER_COMPONENT(PanelOnLine);

namespace {
std::string MinutesSeconds(engine::TimeSpan span) {
    // An award already overdue shows 00:00 instead of negative figures.
    if (span.Ticks() < 0) span = engine::TimeSpan();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", span.Minutes(), span.Seconds());
    return buf;
}

// Gives null when the window has no "Double" object or that object has no animator, so callers
// must check.
engine::Animator* DoubleAnim(UIWindowBase& w) {
    engine::GameObject* d = w.GetObject("Double");
    return d ? d->GetComponent<engine::Animator>() : nullptr;
}
}  // namespace

void PanelOnLine::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    uilinks::Link(fields, ctx, "awardNumText", awardNumText);
    uilinks::Link(fields, ctx, "awardTargetText", awardTargetText);
    uilinks::Link(fields, ctx, "awardRect", awardRect);
    uilinks::Link(fields, ctx, "awardIcon", awardIcon);
    uilinks::Link(fields, ctx, "hindle", hindle);
    uilinks::Link(fields, ctx, "tempMul", tempMul);
    uilinks::Link(fields, ctx, "tiger", tiger);
}

void PanelOnLine::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Get", [this] {
        // The draw pays itself when it ends; a tap on "Get" meanwhile would pay a second time.
        if (!drawing_) Get(1);
    });
    AddOnClickListener("Double", [this] { Btn_Double(); });
    // Closing is refused during a draw, because the payment is still to come.
    AddOnClickListener("Quit", [this] {
        if (!drawing_) UIManager::CloseUIWindow(this);
    });
    if (ScollToDraw* reel = tiger.get()) reel->panelOnline = engine::Ref<PanelOnLine>(this);
}

void PanelOnLine::OnOpen() {
    UIWindowBase::OnOpen();
    award = DataManager::GetModle<OnlineAward>();
    // The window object is used again between openings, so flags, mask, flying multiplier and text
    // scale left by an earlier draw are reset here.
    drawing_ = false;
    isClick = false;
    GetObject("mask")->SetActive(false);
    if (engine::Image* m = tempMul.get()) m->gameObject()->SetActive(false);
    if (award->IsPending()) {
        SetAmountText(award->GetCurAward().num);
        if (engine::Image* icon = awardIcon.get()) {
            icon->SetSpriteByName(award->GetCurAward().currency == Currency::Money ? "money1" : "coin");
            icon->SetNativeSize();
        }
    }
    if (engine::Text* t = awardNumText.get()) t->gameObject()->rect().localScale = {1, 1, 1};
    if (engine::Animator* anim = DoubleAnim(*this)) anim->setEnabled(true);
    StateUpdate();
    // Reset before the loop, so that the reel's images start at the first entry of mulRate.
    index = 0;
    if (ScollToDraw* reel = tiger.get()) {
        reel->AniMoveSpeed = 3;
        for (int i = 0; i < ScollToDraw::kImages; ++i) reel->SetImage(i, GetOrderMul());
    }
}

void PanelOnLine::SetAmountText(long long value) {
    if (engine::Text* t = awardNumText.get()) t->setText("+" + std::to_string(value));
}

void PanelOnLine::StateUpdate() {
    // Looks at the time only; whether an award is really pending is checked in Get.
    const bool due = award && award->GetAwardTimeSpan().Ticks() <= 0;
    GetObject("tiger")->SetActive(due);
    GetObject("hindle")->SetActive(due);
    if (engine::Text* t = awardTargetText.get()) t->gameObject()->SetActive(!due);
    if (engine::GameObject* box = awardRect.get()) box->rect().anchoredPosition.y = due ? 200.f : 30.f;
}

void PanelOnLine::Update() {
    engine::Text* t = awardTargetText.get();
    // StateUpdate hides this text once the award is due, which also ends the work done here each
    // frame.
    if (!award || !t || !t->gameObject()->activeSelf()) return;
    engine::TimeSpan left = award->GetAwardTimeSpan();
    t->setText(FormatText(LanguageManager::GetLanguage("zxjl_sj"), {MinutesSeconds(left)}));
    if (left.Ticks() <= 0) StateUpdate();
}

// Walks through mulRate in order and wraps: with three entries the positions run 0, 1, 2, 0. This
// only fills the reel's pictures; the odds play no part. An empty table gives 2.
int PanelOnLine::GetOrderMul() {
    if (mulRate.empty()) return 2;
    if (index < 0 || index >= static_cast<int>(mulRate.size())) index = 0;
    int mul = mulRate[index].first;
    index = (index + 1) % static_cast<int>(mulRate.size());
    return mul;
}

// Adds up the odds until the sum passes r. With 0.5 for 2 and 0.3 for 3, r = 0.6 is not passed by
// 0.5 but is by 0.8, so the result is 3. If the sum never passes r, the result is 2.
int PanelOnLine::MulFor(float r) const {
    float sum = 0;
    for (const auto& [mul, p] : mulRate) {
        sum += p;
        if (sum > r) return mul;
    }
    return 2;
}

int PanelOnLine::GetRandomMul() { return MulFor(engine::Random::Global().Value()); }

// Pays the current award times mul, then advances the chain. Without a pending award it does
// nothing.
void PanelOnLine::Get(int mul) {
    if (!award || !award->IsPending()) return;
    const OnLineData& cur = award->GetCurAward();
    const long long total = static_cast<long long>(mul) * cur.num;
    // The product is formed in 64 bits and capped before narrowing: 5 times 500,000,000 would be
    // 2,500,000,000, so 2,147,483,647 is paid instead of a wrapped negative number.
    const std::int32_t pay = static_cast<std::int32_t>(std::min<long long>(total, std::numeric_limits<std::int32_t>::max()));
    PlayerInfo::Inst().CoinDeal(pay, cur.currency);
    if (CoinCollect* burst = CoinCollect::Inst()) burst->BoombToCollect(pay, cur.currency);
    // Taken before SetAward, so the report names the award that was paid and not the next one.
    const int collected = award->Award();
    SDK_GA_Manager::Inst().OnCustomEvent(mul == 1 ? Custom_Event::Online : Custom_Event::Online_Double,
                                         std::map<std::string, std::string>{{"挡位", std::to_string(collected)}});
    award->SetAward(collected + 1);
    drawing_ = false;
    if (ScriptMain::Hooks().refreshHomeAwardIcon) ScriptMain::Hooks().refreshHomeAwardIcon();
    // Closes only if this is still the registered window and it is open, since a delayed payment
    // can arrive after that has changed.
    if (UIManager::GetUI(UIName) == this && windowStatus == WindowStatus::Open) UIManager::CloseUIWindow(this);
}

// Two flags guard the lever: isClick drops when the spin's wait ends, while drawing_ stays set
// through the ad and the payout.
void PanelOnLine::Btn_Double() {
    if (isClick || drawing_) return;
    isClick = true;
    drawing_ = true;
    if (engine::Animator* anim = DoubleAnim(*this)) anim->setEnabled(false);
    if (engine::GameObject* lever = hindle.get()) lever->rect().localScale.y = -1;
    if (ScollToDraw* reel = tiger.get()) reel->DrawFun();
    StartRoutine(DrawRoutine());
}

// The lever springs back after 0.2 seconds, and the ad is requested 1.9 seconds after the pull.
engine::Routine PanelOnLine::DrawRoutine() {
    co_await engine::Seconds(0.2);
    if (engine::GameObject* lever = hindle.get()) lever->rect().localScale.y = 1;
    co_await engine::Seconds(1.7);
    isClick = false;
    // Stops the reel's updates while the ad is up; unfreeze starts them again one second after
    // either callback.
    if (ScollToDraw* reel = tiger.get()) reel->isUpdate = false;
    ScriptMain* main = ScriptMain::Inst();
    // The ad and the timer can finish after the window is gone, so their callbacks hold a checked
    // reference and return if it is empty.
    engine::Ref<PanelOnLine> self(this);
    auto unfreeze = [self] {
        Timer::DelayCallBack(1, [self] {
            if (self)
                if (ScollToDraw* reel = self->tiger.get()) reel->isUpdate = true;
        });
    };
    if (!main) co_return;
    main->WatchAd(
        ScriptMain::zaixianshuangbei,
        [self, unfreeze] {
            if (!self) return;
            // The mask goes up once the ad succeeds and comes down after the payment in
            // OnTigerEnd.
            self->GetObject("mask")->SetActive(true);
            unfreeze();
        },
        [self, unfreeze] {
            if (!self) return;
            // Nothing is paid; the reel idles again and "Get" still pays once.
            if (ScollToDraw* reel = self->tiger.get()) reel->CancelDraw();
            if (engine::Animator* anim = DoubleAnim(*self)) anim->setEnabled(true);
            self->drawing_ = false;
            unfreeze();
        });
}

// Plays in three steps: the multiplier flies for 0.8 seconds, the amount counts up, and Get pays
// after a pause of 0.4 seconds. An award of 100 with mul 3 counts from 100 to 300 in 0.6 seconds,
// so payment comes after about 1.8 seconds.
void PanelOnLine::OnTigerEnd(int mul) {
    engine::Ref<PanelOnLine> self(this);
    const long long from = award && award->IsPending() ? award->GetCurAward().num : 0;
    auto payout = [self, mul, from] {
        if (!self) return;
        engine::Text* amount = self->awardNumText.get();
        // Without an amount text there is nothing to animate, so the award is paid at once.
        if (!amount) {
            self->Get(mul);
            return;
        }
        engine::DOScale(amount->gameObject()->rect(), 1.5f, 0.2f).SetEase(engine::Ease::OutSine);
        // The counter changes only the text; the sum paid is worked out again in Get.
        engine::DOCounter(amount, from, from * mul, mul * 0.2f, [self](int64_t v) {
            if (self) self->SetAmountText(v);
        }).OnComplete([self, mul] {
            Timer::DelayCallBack(0.4f, [self, mul] {
                if (!self) return;
                if (engine::Text* t = self->awardNumText.get()) t->gameObject()->rect().localScale = {1, 1, 1};
                self->Get(mul);
                if (engine::Image* m = self->tempMul.get()) m->gameObject()->SetActive(false);
                self->GetObject("mask")->SetActive(false);
            });
        });
    };
    engine::Image* flying = tempMul.get();
    // Without the flying picture the payout starts directly, so the award does not depend on it.
    if (!flying) {
        payout();
        return;
    }
    flying->SetSpriteByName("tiger" + std::to_string(mul));
    flying->gameObject()->SetActive(true);
    engine::RectTransform& r = flying->gameObject()->rect();
    r.anchoredPosition.x = 0;
    r.anchoredPosition.y = 25;
    engine::DOAnchorPos(r, {300, 300}, 0.8f).SetEase(engine::Ease::OutSine).OnComplete(payout);
}

// The callback is handed on to PopIn and is not called here; ExitAnim does the same with PopOut.
void PanelOnLine::EnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    rewards::PopIn(*this, ui, callBack, objs);
}

void PanelOnLine::ExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    rewards::PopOut(*this, ui, callBack, objs);
}

}  // namespace game
