// Offline window: "Get" takes the amount, "Double" takes it twice after a rewarded ad.
#include "game/core/offline/PanelOffline.h"

#include <algorithm>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "engine/tweens/Tweens.h"
#include "game/core/ScriptMain.h"
#include "game/economy/PlayerInfo.h"
#include "game/platform/analytics/SDK_GA_Manager.h"
#include "game/ui/feedback/CoinCollect.h"
#include "game/ui/UIManager.h"

namespace game {

// Offers the coins earned while away and pays them once. ShowAward sets the amount and raises
// offering_, and Get lowers it before paying, so whichever button's path reaches Get first ends
// the offer. The "Double" path arrives there through the ad's callback, at a time this window does
// not control.
LK_REGISTER_COMPONENT(PanelOffline);

void PanelOffline::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    if (auto it = fields.find("numText"); it != fields.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { numText = g ? g->GetComponent<engine::Text>() : nullptr; });
}

void PanelOffline::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Get", [this] { Get(1); });
    AddOnClickListener("Double", [this] { Btn_Double(); });
}

// Replaces the amount instead of adding to it: OfflineAward::Count passes the sum itself when an
// offer is still open.
void PanelOffline::ShowAward(std::int32_t num) {
    award = num;
    offering_ = true;
    if (engine::Text* t = numText.get()) t->setText("+" + std::to_string(num));
}

void PanelOffline::Btn_Double() {
    if (!offering_) return;
    ScriptMain* main = ScriptMain::Inst();
    if (!main) return;
    // The window may be gone when the ad ends, so the callback checks this Ref first. Get reads
    // award at that moment, so an offer that grew meanwhile is doubled at its new size.
    engine::Ref<PanelOffline> self(this);
    // A failed or cancelled ad leaves the window open ("Get" still works).
    main->WatchAd(ScriptMain::zaixianshuangbei, [self] {
        if (self) self->Get(2);
    }, {});
}

void PanelOffline::Get(int mul) {
    // Taken once: a second tap while the window closes, or an ad result after "Get", pays nothing.
    if (!offering_) return;
    offering_ = false;
    // Multiplied in 64 bits, then capped: 1,500,000,000 doubled is 3,000,000,000, which pays
    // 2,147,483,647 instead of wrapping.
    std::int64_t total = static_cast<std::int64_t>(mul) * award;
    std::int32_t pay = static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
    PlayerInfo::Inst().CoinDeal(pay, Currency::Coin);
    if (CoinCollect* burst = CoinCollect::Inst()) burst->BoombToCollect(pay, Currency::Coin);
    SDK_GA_Manager::Inst().OnCustomEvent(mul == 1 ? Custom_Event::OffLine : Custom_Event::OffLine_Double);
    if (UIManager::GetUI(UIName) == this) UIManager::CloseUIWindow(this);
}

void PanelOffline::EnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    engine::RectTransform& panel = GetObject("Panel")->rect();
    engine::KillTweens(&panel);
    panel.localScale = {0.6f, 0.6f, 1};
    engine::DOScale(panel, 1.0f, 0.2f).SetEase(engine::Ease::OutSine);
    UIWindowBase::EnterAnim(ui, callBack, objs);
}

// Unlike EnterAnim this does not call the base version, so it sets windowStatus and runs callBack
// itself, after the shrink. The scale returns to 1 first, as the tween leaves it at 0.
void PanelOffline::ExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
    engine::RectTransform& panel = GetObject("Panel")->rect();
    engine::KillTweens(&panel);
    engine::Ref<PanelOffline> self(this);
    engine::DOScale(panel, 0.0f, 0.15f).SetEase(engine::Ease::OutSine).OnComplete([self, ui, callBack, objs] {
        if (!self) return;
        self->GetObject("Panel")->rect().localScale = {1, 1, 1};
        self->windowStatus = WindowStatus::Close;
        if (callBack) callBack(ui, objs);
    });
}

}  // namespace game
