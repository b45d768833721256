// The balloon-darts game on PanelBallon: the turning disk with its balloons, aiming, throwing, landing and
// scoring. Everything runs on the frame clock (and the seeded random), so a scripted run plays the same.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"

namespace engine {
class Text;
}

namespace game {

class Ballon;
class MiniGameTouch;
class PanelBallon;

class DartMgr : public engine::Behaviour {
public:
    static constexpr int maxDartNum = 25;

    // Tuning (the layout may override them).
    float diskRotateSpeed = -30;  // degrees per second
    float border = 950;           // how far the aim may move from the centre on each axis
    float dartAngleBorder = 30;   // tilt of the dart at the side border, degrees
    float moveTime = 0.3f;        // flight time, seconds
    engine::Vec2 dartInitPos;     // where a new dart waits

    engine::Ref<engine::GameObject> aim, disk;
    std::vector<engine::Ref<Ballon>> ballons;
    engine::Ref<engine::Text> scoreText, dartNumText;
    engine::Ref<MiniGameTouch> touch;
    engine::Ref<PanelBallon> panel;
    // Darts made and not landed yet; the last one is the one in hand.
    std::vector<engine::Ref<engine::GameObject>> dartList;

    bool hasRevive = false;
    bool isPressDown = false;
    bool isUpdate = false;
    engine::Vec2 tempPos, lastPos;

    int score() const { return score_; }
    void SetScore(int value);
    int dartNum() const { return dartNum_; }
    void SetDartNum(int value);

    void OnGameStart();
    void OnPlay(int num, bool isRevive);
    void CreateDart();
    void OnResult();
    bool HasBallon() const;
    // A new random set on the disk: seven each of the three sizes, random colours, all shown.
    void LoadBallon();
    void DartHit(engine::GameObject* dart);
    // Darts in the air.
    int FlyingCount() const;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::GameObject* CurrentDart() const;
    void Throw();
    void ClearDarts();

    int score_ = 0;
    int dartNum_ = 0;
    std::vector<engine::Ref<engine::GameObject>> flying_;
};

}  // namespace game
