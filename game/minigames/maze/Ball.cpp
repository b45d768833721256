// Maze ball: the ball keeps to the middle band of the screen while the strip scrolls under it and leaves that
// band only at the two ends; a wall costs the ball, a star scores, a checkpoint is where the next ball starts.
#include "game/minigames/maze/Ball.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "engine/physics/Collider2D.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameTouch.h"
#include "game/minigames/TriggerRelay.h"
#include "game/minigames/maze/PanelMaze.h"
#include "game/ui/Timer.h"
#include "game/ui/UIManager.h"

namespace game {

// Turns pointer drags into ball movement and maze scrolling, and runs the crash and respawn cycle.
// OnGameStart resets the board, OnPlay sets the ball count and lets Update act, and Update feeds
// each pointer step to MoveBy. Collisions arrive separately through the TriggerRelay and end in
// OnTouch. Two flags gate the game: isUpdate stops both dragging and crashing, while respawning_
// stops only crashing.
LK_REGISTER_COMPONENT(Ball);

namespace {
constexpr float kCrashDelay = 0.45f;
constexpr float kBlink = 0.1f;
// The UI width when the window manager has not measured its canvas (a window built on its own).
constexpr float kDefaultWidth = 1080;
}  // namespace

void Ball::Awake() { Wire(); }

// Runs from Awake and again from OnGameStart. Repeating it is harmless because the handler is
// assigned, not added. The handler holds a Ref and checks it, since the relay sits on another
// object and could call after this component is gone.
void Ball::Wire() {
    if (engine::GameObject* b = rect.get())
        if (auto* relay = b->GetComponent<TriggerRelay>()) {
            engine::Ref<Ball> self(this);
            relay->onEnter = [self](engine::Collider2D& other) {
                if (Ball* ball = self.get()) ball->OnTouch(other);
            };
        }
}

void Ball::SetScore(int value) {
    score_ = value;
    if (engine::Text* t = scoreText.get()) t->setText(std::to_string(score_));
}

void Ball::SetBallNum(int value) {
    ballNum_ = value;
    // Only the shown text is held at 0 or above; ballNum_ keeps its real value.
    if (engine::Text* t = ballNumText.get())
        t->setText(std::to_string(std::max(0, ballNum_)) + "/" + std::to_string(MaxBallNum));
}

engine::Collider2D* Ball::BallHitArea() const {
    engine::GameObject* b = rect.get();
    return b ? b->GetComponent<engine::Collider2D>() : nullptr;
}

bool Ball::BallHitAreaOn() const {
    engine::Collider2D* c = BallHitArea();
    return c && c->isActiveAndEnabled();
}

void Ball::SetHitArea(bool on) {
    if (engine::Collider2D* c = BallHitArea()) c->setEnabled(on);
}

void Ball::OnGameStart() {
    Wire();
    engine::GameObject* b = rect.get();
    engine::GameObject* m = maze.get();
    if (!b || !m) return;
    // Measured on the first start only. Later the ball has been moved and lastSafePos has changed,
    // so reading them again would take a played position for the initial one. At a width of 1080
    // the scroll limit is 540 - 3380 = -2840.
    if (!measured_) {
        float width = UIManager::canvasSize.x > 0 ? UIManager::canvasSize.x : kDefaultWidth;
        mazeRightBorder = width / 2 - kMazeLength;
        ballInitPos = b->rect().anchoredPosition.xy();
        firstSafePos_ = lastSafePos;
        measured_ = true;
    }
    // A blink left from the previous round would go on toggling the ball and switch respawning_
    // and the hit area by itself.
    StopAllRoutines();
    respawning_ = false;
    // A shake still running would write over the position set next.
    engine::KillTweens(&m->rect());
    m->rect().anchoredPosition = {0, 0, m->rect().anchoredPosition.z};
    b->rect().anchoredPosition = {ballInitPos.x, ballInitPos.y, b->rect().anchoredPosition.z};
    b->SetActive(true);
    for (auto& s : mazeStars)
        if (s) s->SetActive(true);
    if (hit) hit->SetActive(false);
    lastSafePos = firstSafePos_;
    SetHitArea(true);
    if (engine::Collider2D* c = BallHitArea()) c->SyncTransform();
    SetScore(0);
    SetBallNum(0);
    isUpdate = false;
    isPressDown = false;
}

// The count replaces the old one, while the score and the collected stars stay, so a revived run
// goes on from where it was. Only a revive needs the respawn, because a new game already has the
// ball at its start from OnGameStart.
void Ball::OnPlay(int num, bool isRevive) {
    SetBallNum(num);
    hasRevive = isRevive;
    if (rect) rect->SetActive(true);
    if (MiniGameTouch* t = touch.get()) t->Clear();
    isPressDown = false;
    // BeginRespawn sets respawning_ before isUpdate is turned on, so there is no moment when the
    // ball can move and crash at its old place.
    if (isRevive) BeginRespawn();
    isUpdate = true;
}

void Ball::OnResult(bool isFinish) {
    if (PanelMaze* p = panel.get()) p->OpenPanelResult(score_, isFinish);
}

void Ball::Update() {
    if (!isUpdate) return;
    MiniGameTouch* pad = touch.get();
    if (!pad) return;
    // A drag begins only with a fresh press. Its start becomes lastMousePos, so the first step is
    // zero and the ball doesn't jump to the finger.
    if (!isPressDown) {
        if (!pad->TakePress()) return;
        isPressDown = true;
        lastMousePos = pad->position();
    }
    curMousPos = pad->position();
    tempPos = curMousPos - lastMousePos;
    if (tempPos.x != 0 || tempPos.y != 0) MoveBy(tempPos);
    lastMousePos = curMousPos;
    // Checked after the move, so the last stretch before the release still counts.
    if (!pad->isDown()) isPressDown = false;
}

// The caller must have checked rect and maze. Whatever the strip can't take goes to the ball with
// the opposite sign: with m.x at -10 and dx at 30, the strip stops at 0 and the ball moves 20 to
// the left.
void Ball::MoveMazeX(float dx) {
    engine::Vec3& m = maze->rect().anchoredPosition;
    engine::Vec3& b = rect->rect().anchoredPosition;
    m.x += dx;
    // At either end of the strip the maze stops and the ball takes the rest of the move.
    if (m.x > 0) {
        b.x -= m.x;
        m.x = 0;
    } else if (m.x < mazeRightBorder) {
        b.x += mazeRightBorder - m.x;
        m.x = mazeRightBorder;
    }
}

// Relies on ballInitPos.x being negative, as the band runs from i to -i. Vertical movement goes
// straight to the ball. Inside the band the ball keeps its x and the strip moves the other way;
// outside it the ball moves itself until it gets back to the edge.
void Ball::MoveBy(engine::Vec2 d) {
    if (!rect || !maze) return;
    engine::Vec3& b = rect->rect().anchoredPosition;
    const float i = ballInitPos.x;
    b.y += d.y;
    if (b.x < i) {
        b.x += d.x;
        // Only the part beyond the edge scrolls the strip. With i = -200, a ball at -230 and a
        // step of 50, the ball reaches -180, is set back to -200, and the strip scrolls by -20.
        if (b.x > i) {
            float excess = b.x - i;
            b.x = i;
            MoveMazeX(-excess);
        }
    } else if (b.x <= -i) {
        MoveMazeX(-d.x);
    } else {
        b.x += d.x;
        if (b.x < -i) {
            float excess = -i - b.x;
            b.x = -i;
            MoveMazeX(excess);
        }
    }
}

// The object's name decides what was touched. Walls must be called exactly "Maze", while stars and
// checkpoints need only contain their word, so renaming objects in the layout changes the rules
// here.
void Ball::OnTouch(engine::Collider2D& other) {
    const std::string& name = other.gameObject()->name();
    if (name == "Maze") {
        if (isUpdate && !respawning_) Crash(other);
        return;
    }
    if (name.find("MazeStar") != std::string::npos) {
        engine::GameObject* star = other.gameObject();
        // A star is hidden when taken, so a repeated touch can't score it twice.
        if (!star->activeSelf()) return;
        star->SetActive(false);
        SetScore(score_ + kStarScore);
        if (!mazeStars.empty() && mazeStars.back().get() == star) {
            // The finish: the game stops here, so nothing afterwards can crash the ball or open a second result.
            isUpdate = false;
            isPressDown = false;
            SetHitArea(false);
            OnResult(true);
        }
        return;
    }
    if (name.find("safePos") != std::string::npos) lastSafePos = other.gameObject();
}

// Stops the game at once, then settles the lost ball after kCrashDelay so the hit mark can be
// seen. The ball's centre is read before the ball is hidden.
void Ball::Crash(engine::Collider2D& wall) {
    engine::GameObject* b = rect.get();
    if (engine::GameObject* h = hit.get()) {
        h->SetActive(true);
        h->rect().SetWorldPosition(wall.ClosestPoint(b->rect().WorldCenter()));
    }
    b->SetActive(false);
    if (maze) engine::DOShakeAnchorPos(maze->rect(), 0.1f, 30, 1, 90, true);
    // Off before the delay starts: a second wall touch in that time would cost another ball.
    isUpdate = false;
    isPressDown = false;
    SetHitArea(false);
    engine::Ref<Ball> self(this);
    Timer::DelayCallBack(kCrashDelay, [self] {
        Ball* ball = self.get();
        if (!ball) return;
        if (ball->hit) ball->hit->SetActive(false);
        // With two balls the first crash leaves 1 and respawns; the second leaves 0 and ends the
        // run.
        ball->SetBallNum(ball->ballNum_ - 1);
        if (ball->ballNum_ <= 0) {
            // hasRevive is set when OnPlay runs for a revive, so a run that has used its extra
            // ball goes to the result and gets no second offer.
            if (ball->hasRevive)
                ball->OnResult(false);
            else if (PanelMaze* p = ball->panel.get())
                p->OpenAdOffer(ball->score_);
            return;
        }
        // Dragging works again while the ball still blinks; respawning_ keeps walls harmless until
        // the blink ends.
        ball->isUpdate = true;
        if (ball->rect) ball->rect->SetActive(true);
        ball->BeginRespawn();
    });
}

void Ball::BeginRespawn() {
    // Off at once: the routine's first step only comes next frame.
    respawning_ = true;
    SetHitArea(false);
    StartRoutine(Respawn());
}

engine::Routine Ball::Respawn() {
    co_await engine::NextFrame();
    engine::GameObject* cp = lastSafePos ? lastSafePos.get() : firstSafePos_.get();
    engine::GameObject* b = rect.get();
    if (cp && b && maze) {
        engine::KillTweens(&maze->rect());
        // A checkpoint at x 1000 with ballInitPos.x at -200 gives a scroll of -1000 + 200 = -800.
        // The clamp keeps the strip within the same limits as MoveMazeX, so checkpoints near the
        // ends leave no gap.
        float x = std::clamp(-cp->rect().anchoredPosition.x - ballInitPos.x, mazeRightBorder, 0.0f);
        maze->rect().anchoredPosition = {x, 0, maze->rect().anchoredPosition.z};
        // Comes after the scroll, because moving the strip changes where its checkpoints are in
        // the world.
        b->rect().SetWorldPosition(cp->rect().WorldPosition());
    }
    // The last step is true, so the ball ends up visible.
    for (bool shown : {false, true, false, true}) {
        if (engine::GameObject* g = rect.get()) g->SetActive(shown);
        co_await engine::Seconds(kBlink);
    }
    SetHitArea(true);
    respawning_ = false;
}

// A missing or non-text key leaves its reference unchanged.
void Ball::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    auto link = [&](const char* key, auto set) {
        if (auto it = f.find(key); it != f.end() && it->is_string()) ctx.Link(it->get<std::string>(), set);
    };
    link("maze", [this](engine::GameObject* g) { maze = g; });
    link("rect", [this](engine::GameObject* g) { rect = g; });
    link("hit", [this](engine::GameObject* g) { hit = g; });
    link("lastSafePos", [this](engine::GameObject* g) { lastSafePos = g; });
    link("scoreText", [this](engine::GameObject* g) { scoreText = g ? g->GetComponent<engine::Text>() : nullptr; });
    link("ballNumText",
         [this](engine::GameObject* g) { ballNumText = g ? g->GetComponent<engine::Text>() : nullptr; });
    link("touch", [this](engine::GameObject* g) { touch = g ? g->GetComponent<MiniGameTouch>() : nullptr; });
    if (auto it = f.find("mazeStars"); it != f.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            // The list order must be kept, because OnTouch takes the last star for the finish.
            mazeStars.clear();
            for (engine::GameObject* g : list) mazeStars.emplace_back(g);
        });
}

}  // namespace game
