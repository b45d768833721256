// QA rows for the mini-games: `minigame` reads the open game's state, `aim X Y` and `throw` drive the darts.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "AppSession.h"
#include "QaCommands.h"
#include "QaConsole.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "game/minigames/MiniGameTouch.h"
#include "game/minigames/darts/DartMgr.h"
#include "game/minigames/darts/PanelBallon.h"
#include "game/minigames/maze/Ball.h"
#include "game/minigames/maze/PanelMaze.h"
#include "game/minigames/pluck/PanelPluck.h"
#include "game/ui/UIManager.h"

namespace {

using Args = QaConsole::Args;
// Seconds of game time that Throw counts for one Step. It has to match the real step length, or
// Throw would stop before the dart lands or run on too long.
constexpr double kFrame = 1.0 / 60.0;
// Frames the aim takes to move to a new point (a steady drag, as a finger would).
constexpr int kAimFrames = 6;

// Where the pointer is while an aim is held.
engine::Vec2 g_pointer;

// Accepts the text only if all of it is one finite number: "12.5" passes, while "12.5px" fails
// because parsing stops before the end. The isfinite test is needed since from_chars also reads
// "inf" and "nan".
bool ReadFloat(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty() && std::isfinite(out);
}

// Gives the window only when it is of type T and active in the scene. A window that was created
// but is now hidden counts as not open, and so does a missing one, because the cast passes null
// through.
template <class T>
T* Shown(const char* name) {
    auto* w = dynamic_cast<T*>(game::UIManager::GetUI(name));
    return w && w->gameObject()->activeInHierarchy() ? w : nullptr;
}

// Tries darts, maze and pluck in that order and reports the first one shown. A darts or maze
// window without its game object yet is passed over instead of being reported with made-up
// figures.
std::string MiniGame(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: minigame";
        return {};
    }
    if (auto* w = Shown<game::PanelBallon>("PanelBallon"); w && w->dartMgr) {
        // Darts left: still to throw plus the ones in the air.
        const game::DartMgr& m = *w->dartMgr;
        return "PanelBallon " + std::to_string(m.score()) + " " + std::to_string(m.dartNum() + m.FlyingCount());
    }
    // The ball count is held at 0 from below, so a script never sees a negative number left.
    if (auto* w = Shown<game::PanelMaze>("PanelMaze"); w && w->ball)
        return "PanelMaze " + std::to_string(w->ball->score()) + " " + std::to_string(std::max(0, w->ball->ballNum()));
    if (auto* w = Shown<game::PanelPluck>("PanelPluck")) {
        // The hairs still in the list are the ones left, and the score is the rest: with showNum
        // 10 and 4 in the list the row reads "PanelPluck 6 4".
        int left = static_cast<int>(w->showHairs.size());
        return "PanelPluck " + std::to_string(w->showNum - left) + " " + std::to_string(left);
    }
    return "none";
}

// The caller must pass an empty error, because the last line decides by the message and not by the
// pointer: text left over from before would turn a running game into null.
game::DartMgr* RunningDarts(std::string& error) {
    auto* w = Shown<game::PanelBallon>("PanelBallon");
    game::DartMgr* m = w ? w->dartMgr.get() : nullptr;
    if (!m) error = "the balloon darts window is not open";
    else if (!m->isUpdate) error = "the darts game is not running (buy darts first)";
    return error.empty() ? m : nullptr;
}

// Leaves the press held when it returns, so several aims can follow one another before Throw lets
// go. Only the first of them presses; later ones drag on from g_pointer.
std::string Aim(QaConsole& qa, const Args& a) {
    float x = 0, y = 0;
    if (a.size() != 2 || !ReadFloat(a[0], x) || !ReadFloat(a[1], y)) return "usage: aim X Y";
    if (qa.app().paused()) return "the game is paused: no frames run until resume";
    std::string error;
    game::DartMgr* m = RunningDarts(error);
    if (!m) return error;
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return "the scene has no event system";
    if (!m->isPressDown) {
        if (m->dartNum() <= 0) return "no darts left to throw";
        engine::GameObject* pad = m->touch ? m->touch->gameObject() : nullptr;
        if (!pad) return "the darts game has no touch area";
        engine::Rect r = QaCommands::CanvasRect(pad);
        g_pointer = {r.x + r.width / 2, r.y + r.height / 2};
        events->PointerDown(0, g_pointer);
        // The press is seen by the game only when a frame runs, so isPressDown can be checked only
        // after this step.
        qa.app().Step();
        if (!m->isPressDown) return "the press did not reach the darts game";
        // A drag only starts past the event system's threshold: move off first, then to the point.
        g_pointer.x += x >= 0 ? -40 : 40;
        events->PointerMove(0, g_pointer);
        qa.app().Step();
    }
    // The drag is relative: the pointer moves by the difference between the wanted aim and the
    // present tempPos, not to the aim itself. With tempPos (10, 0), a border of 200 and X 50 it
    // moves 40 to the right; X 300 is first cut to 200. tempPos is read here, after the move-off
    // above, so that shift is already allowed for.
    engine::Vec2 from = g_pointer;
    engine::Vec2 to = from + (engine::Vec2{std::clamp(x, -m->border, m->border), std::clamp(y, -m->border, m->border)} -
                              m->tempPos);
    // Counts from 1 so that the last move has a factor of 6/6 and ends exactly on the target. Each
    // move gets its own frame.
    for (int i = 1; i <= kAimFrames; ++i) {
        g_pointer = engine::Vec2::Lerp(from, to, static_cast<float>(i) / kAimFrames);
        events->PointerMove(0, g_pointer);
        qa.app().Step();
    }
    return {};
}

std::string Throw(QaConsole& qa, const Args& a) {
    if (!a.empty()) return "usage: throw";
    if (qa.app().paused()) return "the game is paused: no frames run until resume";
    std::string error;
    game::DartMgr* m = RunningDarts(error);
    if (!m) return error;
    if (!m->isPressDown) return "nothing is aimed: use aim X Y first";
    engine::EventSystem* events = engine::EventSystem::Current();
    // Released at the point where the last Aim left the pointer, so letting go does not shift the
    // aim.
    events->PointerUp(0, g_pointer);
    // Until the dart has landed: its flight and the frame the landing is handled in.
    long frames = static_cast<long>(std::ceil(m->moveTime / kFrame)) + 2;
    // A flight of 0.51 seconds is 30.6 frames, rounded up to 31, plus 2 makes 33 steps. A quit
    // request ends the wait early.
    for (long i = 0; i < frames && !qa.app().quitRequested(); ++i) qa.app().Step();
    return {};
}

// minigame only reads, so it is an expression; aim and throw run frames and change the game, so
// they are commands.
const bool registered = [] {
    QaConsole::AddExpression("minigame", "minigame",
                             "the open mini-game as WINDOW SCORE LEFT (darts, balls or hairs left), or none", MiniGame);
    QaConsole::AddCommand("aim", "aim X Y", "press in the darts game and move the aim to X, Y from the disk's centre",
                          Aim);
    QaConsole::AddCommand("throw", "throw", "let go of the aim and wait until the dart has landed", Throw);
    return true;
}();

}  // namespace
