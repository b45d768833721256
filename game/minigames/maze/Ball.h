// The maze-ball game on PanelMaze: dragging the ball while the long maze strip scrolls under it, crashes into
// walls, stars and checkpoints, and the respawn at the last checkpoint. Runs on the frame clock.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "engine/routines/Routine.h"

namespace engine {
class Collider2D;
class Text;
}  // namespace engine

namespace game {

class MiniGameTouch;
class PanelMaze;

class Ball : public engine::Behaviour {
public:
    static constexpr int MaxBallNum = 2;
    static constexpr int kStarScore = 40;
    // How wide the maze strip is beyond half the screen: the smallest scroll is half the UI width minus this.
    static constexpr float kMazeLength = 3380;

    engine::Ref<engine::GameObject> maze, rect, hit;
    std::vector<engine::Ref<engine::GameObject>> mazeStars;  // the last one is the finish
    engine::Ref<engine::GameObject> lastSafePos;
    engine::Ref<engine::Text> scoreText, ballNumText;
    engine::Ref<MiniGameTouch> touch;
    engine::Ref<PanelMaze> panel;

    float mazeRightBorder = 0;
    engine::Vec2 ballInitPos;
    engine::Vec2 lastMousePos, curMousPos, tempPos;
    bool hasRevive = false;
    bool isUpdate = false;
    bool isPressDown = false;

    int score() const { return score_; }
    void SetScore(int value);
    int ballNum() const { return ballNum_; }
    void SetBallNum(int value);

    void OnGameStart();
    void OnPlay(int num, bool isRevive);
    void OnResult(bool isFinish);
    // Moves the ball (and scrolls the maze) by a pointer movement, as the three bands say.
    void MoveBy(engine::Vec2 d);
    // The ball touched something: a wall, a star or a checkpoint.
    void OnTouch(engine::Collider2D& other);
    // True while the respawn blink runs (the ball cannot crash then).
    bool respawning() const { return respawning_; }
    bool BallHitAreaOn() const;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Collider2D* BallHitArea() const;
    void SetHitArea(bool on);
    void Crash(engine::Collider2D& wall);
    void BeginRespawn();
    engine::Routine Respawn();
    void Wire();
    void MoveMazeX(float dx);

    int score_ = 0;
    int ballNum_ = 0;
    bool measured_ = false;
    bool respawning_ = false;
    engine::Ref<engine::GameObject> firstSafePos_;
};

}  // namespace game
