// One rubbish spot on the dining-hall floor: hidden while clean; a lying piece counts against the bills
// until a cleaner or the player removes it.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class PathPoint;

class Rubbish : public engine::Behaviour {
public:
    // Seconds the player's sweep takes before the piece is gone and paid.
    static constexpr float kSweepTime = 2;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> border;
    // The broom shown while the player sweeps.
    engine::Ref<engine::GameObject> animator;
    engine::Ref<engine::Button> button;
    bool isInit = false;
    bool isShow = false;
    bool isSelect = false;

    // Coins one removed piece pays: 10 x (restaurant level index + 1).
    static int Value();

    void OnShow();
    void Btn_Click();
    // A cleaner has claimed the piece.
    void OnSelect();
    // The piece is gone: hidden and paid.
    void OnClean();
    // The hall node nearest to the spot, found once.
    PathPoint* GetPathPoint();
    bool IsShow() const { return isShow; }
    // The player's sweep is under way (no longer counts, not yet gone).
    bool IsSweeping() const;
    // Empty, hidden spot (the manager's wake and a restart).
    void Hide();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;

private:
    void Init();
    engine::Ref<PathPoint> pathPoint;
    bool sweeping_ = false;
};

}  // namespace game
