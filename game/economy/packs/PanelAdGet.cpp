// The "not enough" window.
#include "game/economy/packs/PanelAdGet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/data/LanguageManager.h"
#include "game/economy/TextFormat.h"
#include "game/economy/UiLinks.h"
#include "game/economy/packs/PayAward.h"
#include "game/economy/staff/ShortageHooks.h"
#include "game/ui/UIManager.h"

namespace game {

// Offers two ways on when a payment falls short. Open shows the window and hands the currency, the
// missing amount and the interrupted action to ShowTip, which keeps the action and looks up a
// fitting pack. A watched ad closes the window and runs the action; buying the pack closes the
// window without running it.
LK_REGISTER_COMPONENT(PanelAdGet);

namespace {
// The staff and decoration screens reach this window through their shortage seam.
const bool kShortageSeamSet = [] {
    // Set during static initialisation, so the seam is filled without any call from those screens.
    ShortageHooks::Get().openAdGet = [](Currency currency, std::int64_t price, std::function<void()> onComplete) {
        PanelAdGet::Open(currency, price, std::move(onComplete));
    };
    return true;
}();
}  // namespace

void PanelAdGet::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    UIWindowBase::Read(fields, ctx);
    uilinks::Link(fields, ctx, "tip", tip);
    uilinks::Link(fields, ctx, "payText", payText);
}

PanelAdGet* PanelAdGet::Open(Currency currency, std::int64_t num, std::function<void()> complete) {
    PanelAdGet* panel = UIManager::OpenUIWindow<PanelAdGet>();
    // With no window there is nobody to hold the action, so it is not run and the caller gets
    // null.
    if (!panel) {
        engine::Log::Error("PanelAdGet could not be opened; the short payment is dropped");
        return nullptr;
    }
    panel->ShowTip(currency, num, std::move(complete));
    return panel;
}

void PanelAdGet::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Ad", [this] { Btn_Ad(); });
    AddOnClickListener("Pay", [this] { Btn_Pay(); });
    AddOnClickListener("Close", [this] { Close(); });
}

bool PanelAdGet::OffersPayment() { return !PayAward::IsAllAD() && PayAward::HasMoneyPayment(); }

void PanelAdGet::OnOpen() {
    UIWindowBase::OnOpen();
    // The pack and its price are offered only where money can pay for them. In ad mode a pack costs videos
    // and this window's own video already does the action, so only that path shows.
    GetObject("Pay")->SetActive(OffersPayment());
}

void PanelAdGet::ShowTip(Currency currency, std::int64_t num, std::function<void()> complete) {
    if (engine::Text* t = tip.get()) t->setText(LanguageManager::GetLanguage(currency == Currency::Money ? "lpbgl" : "ybbgl"));
    complete_ = std::move(complete);
    pay_ = DataManager::GetModle<PayAward>()->GetBestPay(num, currency);
    const bool payment = OffersPayment() && pay_;
    if (engine::Text* t = payText.get()) {
        t->setText(payment ? FormatText(LanguageManager::GetLanguage("ts_gm"), {pay_->data.payStr, pay_->data.show})
                           : LanguageManager::GetLanguage("adget_ad_tip"));
        // The mall's bag beside the text belongs to the pack offer.
        if (engine::GameObject* box = t->gameObject()->parent())
            if (engine::GameObject* icon = box->FindChild("Icon")) icon->SetActive(payment);
    }
}

void PanelAdGet::Btn_Ad() {
    ScriptMain* main = ScriptMain::Inst();
    if (!main) return;
    engine::Ref<PanelAdGet> self(this);
    // Only a watched ad uses up the action; otherwise it stays in place and the button can be
    // tried again.
    main->WatchAd(
        ScriptMain::huobibugou,
        [self] {
            if (!self) return;
            // The action that lacked currency is done without payment.
            std::function<void()> complete = std::move(self->complete_);
            // A moved-from std::function has an unspecified value, so it is emptied explicitly to
            // keep the action from running twice.
            self->complete_ = nullptr;
            // Closing comes first because the action may itself open this window for another
            // shortage, which a later Close would shut again.
            self->Close();
            if (complete) complete();
        },
        {});
}

void PanelAdGet::Btn_Pay() {
    if (!pay_ || !OffersPayment()) return;
    engine::Ref<PanelAdGet> self(this);
    DataManager::GetModle<PayAward>()->OnPay(pay_, [self] {
        if (self && self->windowStatus == WindowStatus::Open) self->Close();
    });
}

void PanelAdGet::Close() { UIManager::CloseUIWindow(this); }

}  // namespace game
