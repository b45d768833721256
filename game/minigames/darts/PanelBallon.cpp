// Balloon darts window: buy, extra darts by ad, result bar, reward and the tier lift by ad.
#include "game/minigames/darts/PanelBallon.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/ScriptMain.h"
#include "game/data/LanguageManager.h"
#include "game/economy/PlayerInfo.h"
#include "game/minigames/darts/DartMgr.h"
#include "game/sim/CoinCollect.h"
#include "game/sim/Tips.h"
#include "game/ui/UIManager.h"

namespace game {

LK_REGISTER_COMPONENT(PanelBallon);

float PanelBallon::Rate(int score, const std::vector<float>& b) {
    if (score >= 50) return 1;
    int t = std::max(score, 0) / 10, r = std::max(score, 0) % 10;
    if (t + 1 >= static_cast<int>(b.size())) return 1;  // a layout with too few marks: a full bar
    return b[t] + r / 10.0f * (b[t + 1] - b[t]);
}

std::pair<int, Currency> PanelBallon::Award(int score) {
    if (score < 10) return {100, Currency::Coin};
    return {std::min(score / 10, 5), Currency::Money};
}

void PanelBallon::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    UIWindowBase::Read(f, ctx);
    if (auto it = f.find("sliderBorder"); it != f.end() && it->is_array()) sliderBorder = it->get<std::vector<float>>();
    if (auto it = f.find("dartMgr"); it != f.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { dartMgr = g ? g->GetComponent<DartMgr>() : nullptr; });
}

void PanelBallon::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Buy", [this] { Btn_Buy(); });
    AddOnClickListener("AdBuy", [this] { Btn_AdBuy(); });
    AddOnClickListener("EndGame", [this] { Btn_EndGame(); });
    AddOnClickListener("Result", [this] { Btn_Result(); });
    AddOnClickListener("Upgrade", [this] { Btn_Upgrade(); });
    AddOnClickListener("Close", [this] { Btn_Close(); });
    AddOnClickListener("Minus", [this] { Btn_NumChange(false); });
    AddOnClickListener("Plus", [this] { Btn_NumChange(true); });
}

void PanelBallon::OnOpen() {
    UIWindowBase::OnOpen();
    paid_ = false;
    score_ = 0;
    if (DartMgr* m = dartMgr.get()) {
        m->panel = this;
        m->OnGameStart();
    }
    ShowOnly("PanelBuy");
    SetNum(kMinNum);
}

void PanelBallon::ShowOnly(const char* subPanel) {
    for (const char* name : {"PanelBuy", "PanelAd", "PanelResult"}) GetObject(name)->SetActive(std::string(name) == subPanel);
}

void PanelBallon::SetText(const char* name, const std::string& text) {
    if (engine::Text* t = GetText(name)) t->setText(text);
}

void PanelBallon::SetNum(int value) {
    num_ = value;
    SetText("NumText", std::to_string(num_));
    SetText("CostText", std::to_string(num_ * kDartPrice));
}

void PanelBallon::Btn_NumChange(bool isAdd) { SetNum(std::clamp(num_ + (isAdd ? 1 : -1), kMinNum, kMaxNum)); }

void PanelBallon::Btn_Buy() {
    if (!PlayerInfo::Inst().CoinDeal(-num_ * kDartPrice, Currency::Coin)) {
        if (Tips* tips = Tips::Inst()) tips->ShowTips(LanguageManager::GetLanguage("ybbgl"));
        return;
    }
    GetObject("PanelBuy")->SetActive(false);
    if (DartMgr* m = dartMgr.get()) m->OnPlay(num_, false);
}

void PanelBallon::OpenAdOffer(int score) {
    score_ = score;
    SetText("AdScoreText", std::to_string(score));
    ShowOnly("PanelAd");
}

void PanelBallon::Btn_AdBuy() {
    ScriptMain* main = ScriptMain::Inst();
    if (!main) return;
    engine::Ref<PanelBallon> self(this);
    main->WatchAd(ScriptMain::goumaifeibiao, [self] {
        PanelBallon* p = self.get();
        if (!p) return;
        if (DartMgr* m = p->dartMgr.get()) m->OnPlay(kReviveDarts, true);
        p->GetObject("PanelAd")->SetActive(false);
    }, nullptr);
}

void PanelBallon::Btn_EndGame() {
    GetObject("PanelAd")->SetActive(false);
    OpenPanelResult(score_);
}

void PanelBallon::OpenPanelResult(int score) {
    score_ = score;
    float rate = Rate(score, sliderBorder);
    engine::GameObject* btns = GetObject("btns");
    btns->SetActive(false);
    engine::Ref<engine::GameObject> btnsRef(btns);
    if (engine::Image* bar = GetImage("Slider")) {
        bar->setFillAmount(0);
        engine::DOFillAmount(*bar, rate, score == 0 ? 0.0f : 1.0f).SetEase(engine::Ease::OutSine).OnComplete([btnsRef] {
            if (engine::GameObject* b = btnsRef.get()) b->SetActive(true);
        });
    } else {
        btns->SetActive(true);
    }
    GetObject("Upgrade")->SetActive(rate < 1);
    SetText("ResultScoreText", std::to_string(score));
    ShowOnly("PanelResult");
}

void PanelBallon::Btn_Result() { GetAward(score_); }

void PanelBallon::Btn_Upgrade() {
    ScriptMain* main = ScriptMain::Inst();
    if (!main) return;
    engine::Ref<PanelBallon> self(this);
    main->WatchAd(ScriptMain::tishengyidang, [self] {
        PanelBallon* p = self.get();
        if (!p || p->paid_) return;
        int lifted = p->score_ + 10 - p->score_ % 10;
        // The buttons stay hidden while the bar climbs: a second press would pay (or lift) twice.
        p->GetObject("btns")->SetActive(false);
        engine::Image* bar = p->GetImage("Slider");
        if (!bar) {
            p->GetAward(lifted);
            return;
        }
        engine::DOFillAmount(*bar, Rate(lifted, p->sliderBorder), 0.6f).SetEase(engine::Ease::Linear).OnComplete([self, lifted] {
            if (PanelBallon* q = self.get()) q->GetAward(lifted);
        });
    }, nullptr);
}

void PanelBallon::GetAward(int score) {
    if (paid_) return;
    paid_ = true;
    auto [amount, currency] = Award(score);
    PlayerInfo::Inst().CoinDeal(amount, currency);
    if (CoinCollect* burst = CoinCollect::Inst()) burst->BoombToCollect(amount, currency);
    GetObject("PanelResult")->SetActive(false);
    UIManager::CloseUIWindowByDestory(this);
}

void PanelBallon::Btn_Close() { UIManager::CloseUIWindowByDestory(this); }

}  // namespace game
