// The maze-ball window: buying balls, the one extra-ball ad, the success panel of a finished maze, the result
// bar with its tiers and the ad that lifts the result a tier. The game itself is the Ball on the same window.
#pragma once
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/Enums.h"
#include "game/minigames/MiniGameWindow.h"

namespace game {

class Ball;

class PanelMaze : public MiniGameWindow {
public:
    PanelMaze();

    static constexpr int kMinNum = 1;
    static constexpr int kMaxNum = 2;
    static constexpr int kBallPrice = 10000;

    // Rising score thresholds (the first the lowest tier, the last the full score) and the bar's fill at each.
    std::vector<int> scoreBorder{0, 120, 240, 360, 480, 600};
    std::vector<float> sliderBorder{0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    engine::Ref<Ball> ball;

    void Btn_Result();
    void Btn_Upgrade();
    void Btn_PanelSuccess();

    void OpenPanelResult(int score, bool isSuccess);
    // Pays tier `scoreIndex` (nothing for a score of 0) and closes the game.
    void GetAward(int scoreIndex);

    // The tier of a score: the first t where it equals scoreBorder[t] or is below scoreBorder[t + 1].
    static int Tier(int score, const std::vector<int>& scoreBorder);
    static float Rate(int score, const std::vector<int>& scoreBorder, const std::vector<float>& sliderBorder);
    // Tier 0 pays 5 000 coins, tier t >= 1 pays t money.
    static std::pair<int, Currency> Award(int tier);

    void OnInit() override;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void StartPlay(int count) override;
    // Out of balls for the first time, the ad gives one more.
    void Revive() override;
    void ShowResult(int score) override { OpenPanelResult(score, false); }
    void ResetGame() override;

private:
    void FillBar(float rate, float seconds);
};

}  // namespace game
