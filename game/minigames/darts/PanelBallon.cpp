// Balloon darts window: buy, extra darts by ad, result bar, reward and the tier lift by ad.
#include "game/minigames/darts/PanelBallon.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/core/ScriptMain.h"
#include "game/minigames/darts/DartMgr.h"

namespace game {

// Runs the darts window around the game: it starts rounds, shows the result bar and pays the
// prize. StartPlay and Revive both go through DartMgr::OnPlay and differ only in the dart count
// and the revive flag. OpenPanelResult stores the final score in score_, which both result buttons
// read later, so it must run before either is pressed. Both buttons end in GetAward, the upgrade
// one with a score lifted by a watched ad.
LK_REGISTER_COMPONENT(PanelBallon);

// Interpolates between the two marks around the score. With the default marks a score of 37 gives
// t = 3 and r = 7, so 0.6 + 0.7 * 0.2 = 0.74. Negative scores count as 0.
float PanelBallon::Rate(int score, const std::vector<float>& b) {
    if (score >= 50) return 1;
    int t = std::max(score, 0) / 10, r = std::max(score, 0) % 10;
    if (t + 1 >= static_cast<int>(b.size())) return 1;  // a layout with too few marks: a full bar
    return b[t] + r / 10.0f * (b[t + 1] - b[t]);
}

// Integer division drops the spare points: 37 pays 3 money, and 50 or more stays at 5.
std::pair<int, Currency> PanelBallon::Award(int score) {
    if (score < 10) return {100, Currency::Coin};
    return {std::min(score / 10, 5), Currency::Money};
}

void PanelBallon::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    MiniGameWindow::Read(f, ctx);
    if (auto it = f.find("sliderBorder"); it != f.end() && it->is_array()) sliderBorder = it->get<std::vector<float>>();
    if (auto it = f.find("dartMgr"); it != f.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { dartMgr = g ? g->GetComponent<DartMgr>() : nullptr; });
}

PanelBallon::PanelBallon() : MiniGameWindow(kMinNum, kMaxNum, kDartPrice, {"PanelBuy", "PanelAd", "PanelResult"}) {}

void PanelBallon::OnInit() {
    MiniGameWindow::OnInit();
    AddOnClickListener("Result", [this] { Btn_Result(); });
    AddOnClickListener("Upgrade", [this] { Btn_Upgrade(); });
}

void PanelBallon::ResetGame() {
    if (DartMgr* m = dartMgr.get()) {
        m->panel = this;
        m->OnGameStart();
    }
}

void PanelBallon::StartPlay(int count) {
    if (DartMgr* m = dartMgr.get()) m->OnPlay(count, false);
}

void PanelBallon::Revive() {
    if (DartMgr* m = dartMgr.get()) m->OnPlay(kReviveDarts, true);
}

void PanelBallon::OpenPanelResult(int score) {
    score_ = score;
    float rate = Rate(score, sliderBorder);
    engine::GameObject* btns = GetObject("btns");
    btns->SetActive(false);
    engine::Ref<engine::GameObject> btnsRef(btns);
    if (engine::Image* bar = GetImage("Slider")) {
        bar->setFillAmount(0);
        // A score of 0 has nothing to climb, so its tween takes no time and the buttons come back
        // without the one-second wait.
        engine::DOFillAmount(*bar, rate, score == 0 ? 0.0f : 1.0f).SetEase(engine::Ease::OutSine).OnComplete([btnsRef] {
            if (engine::GameObject* b = btnsRef.get()) b->SetActive(true);
        });
    } else {
        btns->SetActive(true);
    }
    // A full bar has no higher tier left to sell.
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
        // The window may be gone or already paid by the time the ad ends.
        if (!p || p->paid_) return;
        // Goes up to the next multiple of ten: 37 becomes 40, and an exact 40 becomes 50.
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
    auto [amount, currency] = Award(score);
    PayOnceAndClose(amount, currency);
}

}  // namespace game
