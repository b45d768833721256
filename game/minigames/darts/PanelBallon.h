// The balloon-darts window: buying darts, the one extra-darts ad, the result bar with its reward tiers and
// the ad that lifts the score a tier. The game itself is the DartMgr on the same window.
#pragma once
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/Enums.h"
#include "game/minigames/MiniGameWindow.h"

namespace game {

class DartMgr;

class PanelBallon : public MiniGameWindow {
public:
    PanelBallon();

    static constexpr int kMinNum = 5;
    static constexpr int kMaxNum = 25;
    static constexpr int kDartPrice = 500;
    static constexpr int kReviveDarts = 5;

    // The bar's fill at scores 0, 10, 20, 30, 40 and 50 (layout).
    std::vector<float> sliderBorder{0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    engine::Ref<DartMgr> dartMgr;

    void Btn_Result();
    void Btn_Upgrade();

    void OpenPanelResult(int score);
    // Pays the reward of the score and closes the game.
    void GetAward(int score);

    // The bar's fill for a score.
    static float Rate(int score, const std::vector<float>& sliderBorder);
    // What a score pays: 0-9 100 coins, then one money per ten points up to 5.
    static std::pair<int, Currency> Award(int score);

    void OnInit() override;
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void StartPlay(int count) override;
    // Out of darts for the first time, the ad gives five more.
    void Revive() override;
    void ShowResult(int score) override { OpenPanelResult(score); }
    void ResetGame() override;
};

}  // namespace game
