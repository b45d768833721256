// What the darts and maze windows share: the buy panel with its count stepper and coin price, the one
// extra-round ad offer, the result payout made once, and the text and panel switching around them.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "game/data/Enums.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class MiniGameWindow : public UIWindowBase {
public:
    // `minNum`..`maxNum` items can be bought at `price` coins each; `panels` are the sub-panels ShowOnly switches.
    MiniGameWindow(int minNum, int maxNum, int price, std::initializer_list<const char*> panels);

    int num() const { return num_; }
    void SetNum(int value);
    int score() const { return score_; }

    void Btn_NumChange(bool isAdd);
    // Pays for the chosen count and starts the round; too few coins shows the "ybbgl" tip.
    void Btn_Buy();
    // The one extra round: an ad, then Revive().
    void Btn_AdBuy();
    void Btn_EndGame();
    void Btn_Close();

    // Out of items for the first time: offer one more round for an ad.
    void OpenAdOffer(int score);

    void OnInit() override;
    void OnOpen() override;

protected:
    // The game starts its round with `count` bought items.
    virtual void StartPlay(int count) = 0;
    // The ad was watched: the game goes on with its extra items.
    virtual void Revive() = 0;
    // The player declined the extra round: the result of `score`.
    virtual void ShowResult(int score) = 0;
    // A fresh window: the game is reset before the buy panel shows.
    virtual void ResetGame() = 0;

    void ShowOnly(const char* subPanel);
    void SetText(const char* name, const std::string& text);
    // Pays a reward once per round (a second press, or a late ad result, pays nothing) and closes the game.
    void PayOnceAndClose(int amount, Currency currency, bool pay = true);

    int score_ = 0;
    bool paid_ = false;

private:
    int minNum_, maxNum_, price_;
    std::vector<std::string> panels_;
    int num_;
};

}  // namespace game
