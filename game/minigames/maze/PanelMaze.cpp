// Maze ball window: buy, extra ball by ad, success, result bar, reward and the tier lift by ad.
#include "game/minigames/maze/PanelMaze.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/core/ScriptMain.h"
#include "game/minigames/maze/Ball.h"

namespace game {

// Runs the maze window around the Ball: it starts rounds, shows the result and pays by tier. A
// score becomes a tier through scoreBorder and a bar fill through sliderBorder, so the two lists
// must match mark for mark. A finished maze shows the success panel first and fills the bar when
// that is pressed, while a lost run fills it straight away. Both result buttons end in GetAward,
// which also looks at score_.
LK_REGISTER_COMPONENT(PanelMaze);

// The marks must rise. With the defaults 250 is tier 2, as it is below 360 but not below 240. A
// negative score or an empty list gives 0.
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
    // Two equal marks would otherwise divide by zero.
    float part = span > 0 ? (score - b[t]) / span : 0;
    return s[t] + part * (s[t + 1] - s[t]);
}

std::pair<int, Currency> PanelMaze::Award(int tier) {
    if (tier <= 0) return {5000, Currency::Coin};
    return {tier, Currency::Money};
}

void PanelMaze::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    MiniGameWindow::Read(f, ctx);
    if (auto it = f.find("scoreBorder"); it != f.end() && it->is_array()) scoreBorder = it->get<std::vector<int>>();
    if (auto it = f.find("sliderBorder"); it != f.end() && it->is_array()) sliderBorder = it->get<std::vector<float>>();
    if (auto it = f.find("ball"); it != f.end() && it->is_string())
        ctx.Link(it->get<std::string>(), [this](engine::GameObject* g) { ball = g ? g->GetComponent<Ball>() : nullptr; });
}

PanelMaze::PanelMaze() : MiniGameWindow(kMinNum, kMaxNum, kBallPrice, {"PanelBuy", "PanelAd", "PanelResult", "Success"}) {}

void PanelMaze::OnInit() {
    MiniGameWindow::OnInit();
    AddOnClickListener("Result", [this] { Btn_Result(); });
    AddOnClickListener("Upgrade", [this] { Btn_Upgrade(); });
    AddOnClickListener("PanelSuccess", [this] { Btn_PanelSuccess(); });
}

void PanelMaze::ResetGame() {
    if (Ball* b = ball.get()) {
        // Set before the game starts, since the Ball reports its result and asks for the ad offer
        // through this pointer.
        b->panel = this;
        b->OnGameStart();
    }
}

void PanelMaze::StartPlay(int count) {
    if (Ball* b = ball.get()) b->OnPlay(count, false);
}

void PanelMaze::Revive() {
    if (Ball* b = ball.get()) b->OnPlay(1, true);
}

// Keeps the buttons hidden until the bar has arrived, so nobody can collect halfway. Without a bar
// they appear at once, or the window would have no way on. The Ref covers a window destroyed
// during the tween.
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
    // Uses the final rate, not the bar's current fill, which is still 0 at this point on both
    // paths.
    GetObject("Upgrade")->SetActive(rate < 1);
    SetText("ResultScoreText", std::to_string(score));
    GetObject("PanelResult")->SetActive(true);
    GetObject("PanelBuy")->SetActive(false);
}

// The second half of a successful result: the bar held at 0 by OpenPanelResult climbs now that the
// player can see it.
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
        // The ad may end after the window has closed or paid.
        if (!p || p->paid_) return;
        // A score of 160 is tier 1, so next is 2 and score_ rises to 240. From 0 it rises to 120,
        // which also gets past the zero-score check in GetAward.
        int next = Tier(p->score_, p->scoreBorder) + 1;
        // The buttons stay hidden while the bar climbs: a second press would pay (or lift) twice.
        p->GetObject("btns")->SetActive(false);
        engine::Image* bar = p->GetImage("Slider");
        // A run already in the top tier stays there, which keeps the index inside the list.
        if (next >= static_cast<int>(p->scoreBorder.size())) next = static_cast<int>(p->scoreBorder.size()) - 1;
        // The lift raises the score to the next tier's mark, so even a run without a star pays for the ad.
        p->score_ = std::max(p->score_, p->scoreBorder[next]);
        if (!bar) {
            p->GetAward(next);
            return;
        }
        // Computed from the raised mark, so the bar stops exactly on it: 240 gives 0.4.
        float rate = Rate(p->scoreBorder[next], p->scoreBorder, p->sliderBorder);
        engine::DOFillAmount(*bar, rate, 0.6f).SetEase(engine::Ease::Linear).OnComplete([self, next] {
            if (PanelMaze* q = self.get()) q->GetAward(next);
        });
    }, nullptr);
}

void PanelMaze::GetAward(int scoreIndex) {
    // A run that scored nothing pays nothing.
    auto [amount, currency] = Award(scoreIndex);
    PayOnceAndClose(amount, currency, score_ != 0);
}

}  // namespace game
