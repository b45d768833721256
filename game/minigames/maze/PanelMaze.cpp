// Maze ball window: buy, extra ball by ad, success, result bar, reward and the tier lift by ad.
#include "game/minigames/maze/PanelMaze.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/ScriptMain.h"
#include "game/data/LanguageManager.h"
#include "game/economy/PlayerInfo.h"
#include "game/minigames/maze/Ball.h"
#include "game/sim/CoinCollect.h"
#include "game/sim/Tips.h"
#include "game/ui/UIManager.h"

namespace game {

LK_REGISTER_COMPONENT(PanelMaze);

int PanelMaze::Tier(int score, const std::vector<int>& b) {
    const int n = static_cast<int>(b.size());
    for (int t = 0; t < n; ++t)
        if (score == b[t] || (t + 1 < n && score < b[t + 1])) return t;
    // At or above the full score is the top tier, never the bottom one.
    return n > 0 && score > b.back() ? n - 1 : 0;
}

float PanelMaze::Rate(int score, const std::vector<int>& b, const std::vector<float>& s) {
    if (b.empty() || score >= b.back()) return 1;
    int t = Tier(score, b);
    if (t + 1 >= static_cast<int>(b.size()) || t + 1 >= static_cast<int>(s.size())) return 1;
    float span = static_cast<float>(b[t + 1] - b[t]);
    float part = span > 0 ? (score - b[t]) / span : 0;
    return s[t] + part * (s[t + 1] - s[t]);
}

std::pair<int, Currency> PanelMaze::Award(int tier) {
    if (tier <= 0) return {5000, Currency::Coin};
    return {tier, Currency::Money};
}

void PanelMaze::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    UIWindowBase::Read(f, ctx);
    if (auto it = f.find("scoreBorder"); it != f.end() && it->is_array()) scoreBorder = it->get<std::vector<int>>();
    if (auto it = f.find("sliderBorder"); it != f.end() && it->is_array()) sliderBorder = it->get<std::vector<float>>();
    if (auto it = f.find("ball"); it != f.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { ball = g ? g->GetComponent<Ball>() : nullptr; });
}

void PanelMaze::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Buy", [this] { Btn_Buy(); });
    AddOnClickListener("AdBuy", [this] { Btn_AdBuy(); });
    AddOnClickListener("EndGame", [this] { Btn_EndGame(); });
    AddOnClickListener("Result", [this] { Btn_Result(); });
    AddOnClickListener("Upgrade", [this] { Btn_Upgrade(); });
    AddOnClickListener("PanelSuccess", [this] { Btn_PanelSuccess(); });
    AddOnClickListener("Close", [this] { Btn_Close(); });
    AddOnClickListener("Minus", [this] { Btn_NumChange(false); });
    AddOnClickListener("Plus", [this] { Btn_NumChange(true); });
}

void PanelMaze::OnOpen() {
    UIWindowBase::OnOpen();
    paid_ = false;
    score_ = 0;
    if (Ball* b = ball.get()) {
        b->panel = this;
        b->OnGameStart();
    }
    ShowOnly("PanelBuy");
    SetNum(kMinNum);
}

void PanelMaze::ShowOnly(const char* subPanel) {
    for (const char* name : {"PanelBuy", "PanelAd", "PanelResult", "Success"})
        GetObject(name)->SetActive(std::string(name) == subPanel);
}

void PanelMaze::SetText(const char* name, const std::string& text) {
    if (engine::Text* t = GetText(name)) t->setText(text);
}

void PanelMaze::SetNum(int value) {
    num_ = value;
    SetText("NumText", std::to_string(num_));
    SetText("CostText", std::to_string(num_ * kBallPrice));
}

void PanelMaze::Btn_NumChange(bool isAdd) { SetNum(std::clamp(num_ + (isAdd ? 1 : -1), kMinNum, kMaxNum)); }

void PanelMaze::Btn_Buy() {
    if (!PlayerInfo::Inst().CoinDeal(-num_ * kBallPrice, Currency::Coin)) {
        if (Tips* tips = Tips::Inst()) tips->ShowTips(LanguageManager::GetLanguage("ybbgl"));
        return;
    }
    GetObject("PanelBuy")->SetActive(false);
    if (Ball* b = ball.get()) b->OnPlay(num_, false);
}

void PanelMaze::OpenAdOffer(int score) {
    score_ = score;
    SetText("AdScoreText", std::to_string(score));
    ShowOnly("PanelAd");
}

void PanelMaze::Btn_AdBuy() {
    ScriptMain* main = ScriptMain::Inst();
    if (!main) return;
    engine::Ref<PanelMaze> self(this);
    main->WatchAd(ScriptMain::goumaifeibiao, [self] {
        PanelMaze* p = self.get();
        if (!p) return;
        if (Ball* b = p->ball.get()) b->OnPlay(1, true);
        p->GetObject("PanelAd")->SetActive(false);
    }, nullptr);
}

void PanelMaze::Btn_EndGame() {
    GetObject("PanelAd")->SetActive(false);
    OpenPanelResult(score_, false);
}

void PanelMaze::FillBar(float rate, float seconds) {
    engine::GameObject* btns = GetObject("btns");
    btns->SetActive(false);
    engine::Ref<engine::GameObject> btnsRef(btns);
    engine::Image* bar = GetImage("Slider");
    if (!bar) {
        btns->SetActive(true);
        return;
    }
    bar->setFillAmount(0);
    engine::DOFillAmount(*bar, rate, seconds).SetEase(engine::Ease::OutSine).OnComplete([btnsRef] {
        if (engine::GameObject* b = btnsRef.get()) b->SetActive(true);
    });
}

void PanelMaze::OpenPanelResult(int score, bool isSuccess) {
    score_ = score;
    float rate = Rate(score, scoreBorder, sliderBorder);
    GetObject("PanelAd")->SetActive(false);
    if (isSuccess) {
        // The bar waits for the success panel's button.
        GetObject("btns")->SetActive(false);
        if (engine::Image* bar = GetImage("Slider")) bar->setFillAmount(0);
        GetObject("Success")->SetActive(true);
    } else {
        FillBar(rate, score == 0 ? 0.0f : 1.0f);
    }
    GetObject("Upgrade")->SetActive(rate < 1);
    SetText("ResultScoreText", std::to_string(score));
    GetObject("PanelResult")->SetActive(true);
    GetObject("PanelBuy")->SetActive(false);
}

void PanelMaze::Btn_PanelSuccess() {
    FillBar(Rate(score_, scoreBorder, sliderBorder), 1.0f);
    GetObject("Success")->SetActive(false);
}

void PanelMaze::Btn_Result() { GetAward(Tier(score_, scoreBorder)); }

void PanelMaze::Btn_Upgrade() {
    ScriptMain* main = ScriptMain::Inst();
    if (!main) return;
    engine::Ref<PanelMaze> self(this);
    main->WatchAd(ScriptMain::tishengyidang, [self] {
        PanelMaze* p = self.get();
        if (!p || p->paid_) return;
        int next = Tier(p->score_, p->scoreBorder) + 1;
        // The buttons stay hidden while the bar climbs: a second press would pay (or lift) twice.
        p->GetObject("btns")->SetActive(false);
        engine::Image* bar = p->GetImage("Slider");
        if (next >= static_cast<int>(p->scoreBorder.size())) next = static_cast<int>(p->scoreBorder.size()) - 1;
        // The lift raises the score to the next tier's mark, so even a run without a star pays for the ad.
        p->score_ = std::max(p->score_, p->scoreBorder[next]);
        if (!bar) {
            p->GetAward(next);
            return;
        }
        float rate = Rate(p->scoreBorder[next], p->scoreBorder, p->sliderBorder);
        engine::DOFillAmount(*bar, rate, 0.6f).SetEase(engine::Ease::Linear).OnComplete([self, next] {
            if (PanelMaze* q = self.get()) q->GetAward(next);
        });
    }, nullptr);
}

void PanelMaze::GetAward(int scoreIndex) {
    if (paid_) return;
    paid_ = true;
    if (score_ != 0) {
        auto [amount, currency] = Award(scoreIndex);
        PlayerInfo::Inst().CoinDeal(amount, currency);
        if (CoinCollect* burst = CoinCollect::Inst()) burst->BoombToCollect(amount, currency);
    }
    GetObject("PanelResult")->SetActive(false);
    UIManager::CloseUIWindowByDestory(this);
}

void PanelMaze::Btn_Close() { UIManager::CloseUIWindowByDestory(this); }

}  // namespace game
