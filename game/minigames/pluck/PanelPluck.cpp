// Hair plucking: a random set of hairs each round, the bar that follows the hairs out, the idle hint, and the
// prize (coins by restaurant level or one or two money, even odds).
#include "game/minigames/pluck/PanelPluck.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateContext.h"
#include "engine/core/Time.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/economy/PlayerInfo.h"
#include "game/minigames/MiniGameHooks.h"
#include "game/minigames/pluck/PluckHair.h"
#include "game/ui/feedback/CoinCollect.h"
#include "game/ui/UIManager.h"

namespace game {

// Runs one round of hair plucking from the random pick to the prize. OnOpen gives the hairs their
// panel and calls ShowHair, which fills showHairs. OnComplete takes hairs out of that list one by
// one, moves the bar and calls Reward when the list is empty. Update and OnPoint share isClickDown
// and tipTimer to decide when an idle player gets a hint.
LK_REGISTER_COMPONENT(PanelPluck);

void PanelPluck::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    UIWindowBase::Read(f, ctx);
    if (auto it = f.find("hairs"); it != f.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            hairs.clear();
            // Entries without a PluckHair are dropped, so they can't be picked for a round and
            // left impossible to pluck.
            for (engine::GameObject* g : list)
                if (PluckHair* h = g ? g->GetComponent<PluckHair>() : nullptr) hairs.emplace_back(h);
        });
    if (auto it = f.find("slider"); it != f.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { slider = g ? g->GetComponent<engine::Image>() : nullptr; });
    if (auto it = f.find("rate"); it != f.end() && it->is_string())
        ctx.Link(it->get<std::string>(),
                 [this](engine::GameObject* g) { rate = g ? g->GetComponent<engine::Text>() : nullptr; });
}

void PanelPluck::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("PanelSuccess", [this] { Btn_PanelSuccess(); });
}

void PanelPluck::OnOpen() {
    UIWindowBase::OnOpen();
    // Done before ShowHair, so each hair knows its panel by the time its OnStart runs.
    for (auto& h : hairs)
        if (h) h->panel = this;
    ShowHair();
    GetObject("Success")->SetActive(false);
}

// Draws without repeats by removing each pick from a copy of the list; what is left in the copy
// gets hidden. The upper bound of Range is exclusive, as the index draw below needs, so a round
// has 5 to 9 hairs, or fewer if the layout has fewer.
void PanelPluck::ShowHair() {
    engine::Random& rnd = engine::Random::Global();
    std::vector<engine::Ref<PluckHair>> pool = hairs;
    showNum = std::min(rnd.Range(5, 10), static_cast<int>(pool.size()));
    showHairs.clear();
    for (int i = 0; i < showNum; ++i) {
        int at = rnd.Range(0, static_cast<int>(pool.size()));
        showHairs.push_back(pool[at]);
        pool.erase(pool.begin() + at);
    }
    for (auto& h : pool)
        if (h) h->gameObject()->SetActive(false);
    for (auto& h : showHairs)
        if (h) h->OnStart();
    if (engine::Image* s = slider.get()) {
        // A fill tween left from the last round would keep moving the bar, and its end would write
        // an old percentage over the "0%".
        engine::KillTweens(s);
        s->setFillAmount(0);
    }
    if (engine::Text* t = rate.get()) t->setText("0%");
    tip = nullptr;
    isClickDown = false;
    tipTimer = kTipDelay;
}

// A press hides the hint and holds the countdown; the release starts it again in full, so a hint
// needs kTipDelay of unbroken idleness.
void PanelPluck::OnPoint(bool isDown) {
    isClickDown = isDown;
    if (!isDown) {
        tipTimer = kTipDelay;
        return;
    }
    if (engine::GameObject* t = tip.get()) t->SetActive(false);
    tip = nullptr;
}

void PanelPluck::Update() {
    if (showHairs.empty() || isClickDown) return;
    tipTimer -= engine::Time::deltaTime();
    if (tipTimer > 0) return;
    tipTimer = kTipDelay;
    // Picks only among hairs still to be plucked, so the hint can't point at a finished one. The
    // list isn't empty here, thanks to the check at the top.
    PluckHair* h = showHairs[engine::Random::Global().Range(0, static_cast<int>(showHairs.size()))].get();
    if (h && h->tip) {
        tip = h->tip;
        tip->SetActive(true);
    }
    // Shown until the next press; the countdown waits for the release after it.
    isClickDown = true;
}

// A hair that isn't in the list, such as one reported twice, is ignored; otherwise it could
// trigger the prize again.
void PanelPluck::OnComplete(PluckHair* hair) {
    auto it = std::find(showHairs.begin(), showHairs.end(), hair);
    if (it == showHairs.end()) return;
    showHairs.erase(it);
    // The hint belongs to this hair, so it must go with it.
    if (hair->tip && hair->tip == tip) {
        tip->SetActive(false);
        tip = nullptr;
    }
    // showNum stays fixed for the round while the list shrinks: with 8 hairs at the start and 2
    // left, the bar goes to 1 - 2/8 = 0.75.
    float fill = showNum > 0 ? 1 - static_cast<float>(showHairs.size()) / showNum : 1;
    if (engine::Image* s = slider.get()) {
        engine::Ref<engine::Text> text = rate;
        engine::Ref<engine::Image> bar(s);
        engine::DOFillAmount(*s, fill, 0.2f).OnComplete([text, bar] {
            // Reads the bar when the tween ends, so the number matches what is shown, rounded to a
            // whole percent.
            if (text && bar) text->setText(std::to_string(static_cast<int>(std::lround(bar->fillAmount() * 100))) + "%");
        });
    }
    if (showHairs.empty()) Reward();
}

// Credits the prize before the success panel appears, so it doesn't depend on the player pressing
// that panel.
void PanelPluck::Reward() {
    engine::Random& rnd = engine::Random::Global();
    if (rnd.Value() < 0.5f) {
        awardAmount_ = CoinAward(MiniGameHooks::Get().RestaurantLevel());
        awardCurrency_ = Currency::Coin;
    } else {
        // The upper bound is exclusive, so this gives 1 or 2.
        awardAmount_ = rnd.Range(1, 3);
        awardCurrency_ = Currency::Money;
    }
    PlayerInfo::Inst().CoinDeal(awardAmount_, awardCurrency_);
    if (CoinCollect* burst = CoinCollect::Inst()) burst->BoombToCollect(awardAmount_, awardCurrency_);
    if (engine::Text* t = GetText("RewardText")) t->setText("+" + std::to_string(awardAmount_));
    if (engine::Image* icon = GetImage("RewardIcon"))
        icon->SetSpriteByName(awardCurrency_ == Currency::Coin ? "coin" : "money");
    GetObject("Success")->SetActive(true);
}

void PanelPluck::Btn_PanelSuccess() {
    UIManager::CloseUIWindow(this);
    GetObject("Success")->SetActive(false);
    MiniGameHooks::Get().OnChefEnd();
}

}  // namespace game
