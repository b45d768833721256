// The buy, extra-round and payout flow both coin-paid mini-games follow.
#include "game/minigames/MiniGameWindow.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/core/ScriptMain.h"
#include "game/data/LanguageManager.h"
#include "game/economy/PlayerInfo.h"
#include "game/ui/feedback/CoinCollect.h"
#include "game/ui/feedback/Tips.h"
#include "game/ui/UIManager.h"

namespace game {

// Drives a paid round from purchase to payout, leaving play itself to the derived game. Opening
// resets the game and shows the buy panel, a successful purchase calls StartPlay, and the game
// then comes back through OpenAdOffer or its own result. Score and the paid flag last for one
// opening of the window.
MiniGameWindow::MiniGameWindow(int minNum, int maxNum, int price, std::initializer_list<const char*> panels)
    : minNum_(minNum), maxNum_(maxNum), price_(price), panels_(panels.begin(), panels.end()), num_(minNum) {}

void MiniGameWindow::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Buy", [this] { Btn_Buy(); });
    AddOnClickListener("AdBuy", [this] { Btn_AdBuy(); });
    AddOnClickListener("EndGame", [this] { Btn_EndGame(); });
    AddOnClickListener("Close", [this] { Btn_Close(); });
    AddOnClickListener("Minus", [this] { Btn_NumChange(false); });
    AddOnClickListener("Plus", [this] { Btn_NumChange(true); });
}

void MiniGameWindow::OnOpen() {
    UIWindowBase::OnOpen();
    paid_ = false;
    score_ = 0;
    ResetGame();
    ShowOnly("PanelBuy");
    SetNum(minNum_);
}

void MiniGameWindow::ShowOnly(const char* subPanel) {
    // Each listed panel is switched, so a name that is not in the list hides them all.
    for (const std::string& name : panels_) GetObject(name)->SetActive(name == subPanel);
}

void MiniGameWindow::SetText(const char* name, const std::string& text) {
    if (engine::Text* t = GetText(name)) t->setText(text);
}

void MiniGameWindow::SetNum(int value) {
    num_ = value;
    SetText("NumText", std::to_string(num_));
    SetText("CostText", std::to_string(num_ * price_));
}

// Clamping makes a press at either end harmless: with a range of 1 to 5, minus at 1 stays at 1.
void MiniGameWindow::Btn_NumChange(bool isAdd) { SetNum(std::clamp(num_ + (isAdd ? 1 : -1), minNum_, maxNum_)); }

void MiniGameWindow::Btn_Buy() {
    // A negative amount is a charge: 3 items at 50 coins pass -150. On refusal the buy panel stays
    // up, so the count can be lowered.
    if (!PlayerInfo::Inst().CoinDeal(-num_ * price_, Currency::Coin)) {
        if (Tips* tips = Tips::Inst()) tips->ShowTips(LanguageManager::GetLanguage("ybbgl"));
        return;
    }
    GetObject("PanelBuy")->SetActive(false);
    StartPlay(num_);
}

void MiniGameWindow::OpenAdOffer(int score) {
    score_ = score;
    SetText("AdScoreText", std::to_string(score));
    ShowOnly("PanelAd");
}

void MiniGameWindow::Btn_AdBuy() {
    ScriptMain* main = ScriptMain::Inst();
    if (!main) return;
    // The window may be gone by the time the ad ends, so the callback holds a Ref and checks it
    // instead of using this.
    engine::Ref<MiniGameWindow> self(this);
    main->WatchAd(ScriptMain::goumaifeibiao, [self] {
        MiniGameWindow* p = self.get();
        if (!p) return;
        p->Revive();
        p->GetObject("PanelAd")->SetActive(false);
    }, nullptr);
}

void MiniGameWindow::Btn_EndGame() {
    GetObject("PanelAd")->SetActive(false);
    // Uses the score OpenAdOffer stored, so that call has to come first.
    ShowResult(score_);
}

void MiniGameWindow::PayOnceAndClose(int amount, Currency currency, bool pay) {
    if (paid_) return;
    // Set before the payout and also when pay is false, so any later call returns at once. OnOpen
    // clears it.
    paid_ = true;
    if (pay) {
        PlayerInfo::Inst().CoinDeal(amount, currency);
        if (CoinCollect* burst = CoinCollect::Inst()) burst->BoombToCollect(amount, currency);
    }
    GetObject("PanelResult")->SetActive(false);
    UIManager::CloseUIWindowByDestory(this);
}

void MiniGameWindow::Btn_Close() { UIManager::CloseUIWindowByDestory(this); }

}  // namespace game
