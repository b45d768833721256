// Built-in QA commands. Each row says its usage; docs/qa-console.md has the whole list with examples.
#include "QaCommands.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "AppSession.h"
#include "QaConsole.h"
#include "RecordedAdSdk.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/AdSdk.h"
#include "engine/platform/DesktopAdSdk.h"
#include "engine/platform/Host.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/InputField.h"
#include "game/data/SPrefStore.h"
#include "game/economy/PlayerInfo.h"
#include "game/ui/feedback/CoinCollect.h"
#include "game/ui/feedback/Tips.h"
#include "game/ui/UIManager.h"

namespace {

using Args = QaConsole::Args;
// Length of one frame in seconds, used by FramesFor. kMaxFrames below uses the same rate written
// as 60, so the two have to change together.
constexpr double kFrame = 1.0 / 60.0;

// The whole text must be one finite number: "1.5s" stops before the end and is refused, and so are
// "inf" and "nan", which from_chars itself would accept. `out` may already be overwritten when
// this returns false, so callers test the result first.
bool ReadDouble(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty() && std::isfinite(out);
}

// Takes whole numbers only. "12x" and "1.5" leave characters unread and fail, and a value too big
// for long fails through `ec` instead of wrapping.
bool ReadLong(const std::string& s, long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// Guard for commands that need frames to run. The text it returns is the command's failure, so
// callers pass it straight on; empty means go ahead.
std::string NeedRunning(QaConsole& qa) {
    if (qa.app().paused()) return "the game is paused: no frames run until resume";
    if (qa.app().quitRequested()) return "the game has quit";
    return {};
}

// Rounds up, so a part of a frame counts as a whole one: 0.25 s gives 15 frames, 0.26 s (15.6)
// gives 16. The small subtraction keeps a quotient that lands a hair above a whole number through
// floating-point error from costing an extra frame. 0 gives 0.
long FramesFor(double seconds) { return static_cast<long>(std::ceil(seconds / kFrame - 1e-6)); }

// A week of frames already takes the headless game a good while; more is a typo, not a test.
constexpr double kMaxWait = 7 * 24 * 3600.0;
// 604800 s * 60 = 36288000 frames, which fits even a 32-bit long.
constexpr long kMaxFrames = static_cast<long>(kMaxWait * 60);

// Asks about quitting before each frame, so a game that quits partway is not stepped again.
// Stopping early is no error here; RunFile notices the quit after the line and decides whether the
// script meant it.
void StepFrames(QaConsole& qa, long n) {
    for (long i = 0; i < n && !qa.app().quitRequested(); ++i) qa.app().Step();
}

// The pointer lands on `go` or on something inside it.
std::string HitTest(engine::GameObject* go, const std::string& path, engine::Vec2& at) {
    // FindPath gives nullptr for an unknown path, and callers hand its result over untested, so
    // this is where a mistyped path is reported.
    if (!go) return "no object at '" + path + "'";
    if (!go->activeInHierarchy()) return "'" + path + "' is not active";
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return "the scene has no event system";
    // CanvasRect is in pointer space, so its centre can go to the raycast as it is. `at` is handed
    // back so that the caller presses exactly the point tested here.
    engine::Rect r = QaCommands::CanvasRect(go);
    at = {r.x + r.width / 2, r.y + r.height / 2};
    engine::GameObject* hit = events->RaycastTop(at);
    // The topmost object is often a child, such as a label on a button, so the walk goes up from
    // the hit until it meets `go`. An object from another branch covering the centre never reaches
    // `go`, and the command fails as a player's tap would miss.
    for (engine::GameObject* g = hit; g; g = g->parent())
        if (g == go) return {};
    return "'" + path + "' is not hit-testable at its centre" +
           (hit ? " (the pointer lands on '" + hit->Path() + "')" : std::string(" (nothing there)"));
}

// `frames 0` is valid and runs nothing. The limit is tested before the game's state, so too large
// a count is reported even while paused.
std::string Frames(QaConsole& qa, const Args& a) {
    long n = 0;
    if (a.size() != 1 || !ReadLong(a[0], n) || n < 0) return "usage: frames N";
    if (n > kMaxFrames)
        return "frames takes at most " + std::to_string(kMaxFrames) +
               " (a week at 60 a second); use 'clock add' to move the wall clock further";
    if (auto e = NeedRunning(qa); !e.empty()) return e;
    StepFrames(qa, n);
    return {};
}

// ReadDouble has already refused NaN, which would slip past both range tests because every ordered
// comparison with it is false.
std::string Wait(QaConsole& qa, const Args& a) {
    double s = 0;
    if (a.size() != 1 || !ReadDouble(a[0], s) || s < 0) return "usage: wait SECONDS";
    if (s > kMaxWait) return "wait takes at most 604800 seconds (a week); use 'clock add' to move the wall clock further";
    // Being paused is a valid state for this command, unlike for `frames`, so it is handled here
    // and not refused through NeedRunning.
    if (qa.app().paused()) {
        // In the background only the wall clock moves.
        engine::Clock::SetManual(engine::Clock::Now().AddSeconds(s));
        return {};
    }
    StepFrames(qa, FramesFor(s));
    return {};
}

// Runs no frame, so it also works while paused. A bad time after `set` gets its own message
// quoting the text, while a bad number after `add` falls through to the usage line. `add` takes
// negative seconds and then moves the clock back.
std::string ClockCmd(QaConsole&, const Args& a) {
    if (a.size() == 2 && a[0] == "set") {
        auto when = engine::DateTime::Parse(a[1]);
        if (!when) return "clock set needs a local time like 2025-03-05T09:30:00, not '" + a[1] + "'";
        engine::Clock::SetManual(*when);
        return {};
    }
    double s = 0;
    if (a.size() == 2 && a[0] == "add" && ReadDouble(a[1], s)) {
        engine::Clock::SetManual(engine::Clock::Now().AddSeconds(s));
        return {};
    }
    return "usage: clock set YYYY-MM-DDTHH:MM:SS | clock add SECONDS";
}

std::string Tap(QaConsole& qa, const Args& a) {
    if (a.size() != 1) return "usage: tap PATH";
    if (auto e = NeedRunning(qa); !e.empty()) return e;
    engine::Vec2 at;
    if (auto e = HitTest(QaCommands::FindPath(a[0]), a[0], at); !e.empty()) return e;
    // Cannot be null here: HitTest fails when there is no event system.
    engine::EventSystem* events = engine::EventSystem::Current();
    // Press and release each get a frame of their own, so the game runs once with the pointer held
    // down. The release uses the point found before the press, even if the object has moved in
    // between.
    events->PointerDown(0, at);
    qa.app().Step();
    events->PointerUp(0, at);
    qa.app().Step();
    return {};
}

// Only the starting point is hit-tested; the end may lie anywhere. DX and DY are in canvas units,
// and the default is a quarter of a second.
std::string Drag(QaConsole& qa, const Args& a) {
    double dx = 0, dy = 0, seconds = 0.25;
    if ((a.size() != 3 && a.size() != 4) || !ReadDouble(a[1], dx) || !ReadDouble(a[2], dy) ||
        (a.size() == 4 && (!ReadDouble(a[3], seconds) || seconds < 0)))
        return "usage: drag PATH DX DY [SECONDS]";
    if (auto e = NeedRunning(qa); !e.empty()) return e;
    engine::Vec2 at;
    if (auto e = HitTest(QaCommands::FindPath(a[0]), a[0], at); !e.empty()) return e;
    engine::EventSystem* events = engine::EventSystem::Current();
    events->PointerDown(0, at);
    qa.app().Step();
    // At least one move, so `drag PATH 10 0 0` still sends one, and the division below never has a
    // zero divisor.
    long steps = std::max(1L, FramesFor(seconds));
    for (long i = 1; i <= steps; ++i) {
        // Each position is worked out from the start and not added to the last, so rounding does
        // not build up and the final move has t = 1. With DX 150 over 0.25 s there are 15 steps of
        // 10 units, and with the press and release frames the drag takes 17 frames.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        events->PointerMove(0, {at.x + static_cast<float>(dx) * t, at.y + static_cast<float>(dy) * t});
        qa.app().Step();
    }
    events->PointerUp(0, {at.x + static_cast<float>(dx), at.y + static_cast<float>(dy)});
    qa.app().Step();
    return {};
}

std::string Type(QaConsole& qa, const Args& a) {
    if (a.size() != 2) return "usage: type PATH TEXT";
    if (auto e = NeedRunning(qa); !e.empty()) return e;
    engine::GameObject* go = QaCommands::FindPath(a[0]);
    engine::Vec2 at;
    if (auto e = HitTest(go, a[0], at); !e.empty()) return e;
    // PATH may name the field or an object that contains it. The tap still goes to the centre of
    // PATH's own object, not to that of the field found here.
    auto* field = go->GetComponentInChildren<engine::InputField>();
    if (!field) return "'" + a[0] + "' has no input field";
    engine::EventSystem* events = engine::EventSystem::Current();
    events->PointerDown(0, at);
    qa.app().Step();
    events->PointerUp(0, at);
    qa.app().Step();
    // TextInput names no target, so the tap above has to come first to select the field.
    events->TextInput(a[1]);
    qa.app().Step();
    // Leaving the field ends the edit, as tapping elsewhere would.
    events->SetSelected(nullptr);
    qa.app().Step();
    return {};
}

// Shared failure text of the three store writes below. The script line fails even though the new
// value is held in memory.
std::string NotSaved(const std::string& key) {
    return "the store refused the write of '" + key + "' (held in memory, written again with the next write)";
}

std::string Pref(QaConsole& qa, const Args& a) {
    if (a.size() == 2 && a[0] == "get") {
        std::string error;
        // Goes through the "pref" row of the expression table, so `pref get KEY` and `print pref
        // KEY` read the value the same way.
        qa.out(qa.Evaluate({"pref", a[1]}, error));
        return error;
    }
    long v = 0;
    if (a.size() == 3 && a[0] == "set-int") {
        // The range is tested before the cast below, so 2147483648 is refused and not wrapped to a
        // negative number.
        if (!ReadLong(a[2], v) || v < INT32_MIN || v > INT32_MAX) return "pref set-int needs a 32-bit whole number";
        if (!game::SPrefStore::SetInt(a[1], static_cast<int32_t>(v))) return NotSaved(a[1]);
        return {};
    }
    if (a.size() == 3 && a[0] == "set-text") {
        if (!game::SPrefStore::SetString(a[1], a[2])) return NotSaved(a[1]);
        return {};
    }
    if (a.size() == 2 && a[0] == "delete") {
        if (!game::SPrefStore::DeleteKey(a[1])) return NotSaved(a[1]);
        return {};
    }
    return "usage: pref get KEY | pref set-int KEY N | pref set-text KEY TEXT | pref delete KEY";
}

// All the words together form the expression. Nothing is written when it fails, and its error
// becomes the command's failure.
std::string Print(QaConsole& qa, const Args& a) {
    std::string error;
    std::string value = qa.Evaluate(a, error);
    if (!error.empty()) return error;
    qa.out(value);
    return {};
}

// "==" and "!=" compare texts; "<", "<=", ">", ">=" compare numbers.
std::string Expect(QaConsole& qa, const Args& a) {
    static const char* kOps[] = {"==", "!=", "<=", ">=", "<", ">"};
    size_t at = 0;
    std::string op;
    // The first word that is exactly an operator wins. The loop still increments `at` after the
    // match, so it ends one past the operator: for `pref coins == 5` the operator is word 2 and
    // `at` is 3.
    for (; at < a.size() && op.empty(); ++at)
        for (const char* o : kOps)
            if (a[at] == o) op = o;
    // `at` < 2 means that nothing stands before the operator. The last test demands exactly one
    // word after it, so a value with blanks has to be quoted.
    if (op.empty() || at < 2 || at != a.size() - 1) return "usage: expect EXPR == VALUE (or != < <= > >=)";
    std::string error;
    // Words 0 to `at` - 2 are the expression, which leaves out the operator at `at` - 1. In the
    // example above that is `pref coins`.
    std::string value = qa.Evaluate(Args(a.begin(), a.begin() + static_cast<long>(at - 1)), error);
    if (!error.empty()) return error;
    const std::string& want = a.back();
    bool holds = false;
    if (op == "==" || op == "!=") {
        // One test serves both operators: for "!=" the right side is false, so the line holds when
        // the texts differ. As texts, "5" and "5.0" are not equal, though `>=` would accept them
        // as numbers.
        holds = (value == want) == (op == "==");
    } else {
        double x = 0, y = 0;
        if (!ReadDouble(value, x) || !ReadDouble(want, y)) return "'" + op + "' compares numbers; got " + value;
        holds = op == "<" ? x < y : op == "<=" ? x <= y : op == ">" ? x > y : x >= y;
    }
    if (!holds) return "expected " + op + " " + want + ", got " + value;
    return {};
}

// Searches forward from the shared cursor, so several log-expect lines must match in the order the
// game logged them, and one log line cannot satisfy two of them.
std::string LogExpect(QaConsole& qa, const Args& a) {
    if (a.size() != 1) return "usage: log-expect TEXT";
    const auto& lines = qa.log().lines();
    for (size_t i = qa.logCursor; i < lines.size(); ++i)
        if (lines[i].text.find(a[0]) != std::string::npos) {
            qa.logCursor = i + 1;
            // Only the matched line is marked. Error lines passed over on the way to it still
            // count in UncheckedError and can fail the script at its end.
            qa.MarkLogChecked(i);
            return {};
        }
    // After a miss the cursor moves to the end, so a later log-expect sees only lines logged from
    // now on. That matters when lines are run one at a time, since a script stops at the failure.
    qa.logCursor = lines.size();
    return "no log line containing '" + a[0] + "' since the last log-expect";
}

std::string Screenshot(QaConsole& qa, const Args& a) {
    if (a.size() != 1) return "usage: screenshot FILE";
    engine::GameSession* session = qa.app().session();
    if (!session) return "the game is not running";
    // The device is shared between shots and not owned here, so the picture is saved before
    // anything else draws on it. No game frame is stepped, and the command has no pause check.
    engine::RenderDevice* device = QaCommands::DrawShot(*session);
    if (!device) return "no software renderer";
    if (!device->SavePng(a[0])) return "cannot write '" + a[0] + "'";
    return {};
}

std::string Pause(QaConsole& qa, const Args& a) {
    if (!a.empty()) return "usage: pause";
    qa.app().Pause();
    return {};
}

std::string Resume(QaConsole& qa, const Args& a) {
    if (!a.empty()) return "usage: resume";
    qa.app().Resume();
    return {};
}

std::string Restart(QaConsole& qa, const Args& a) {
    std::optional<engine::DateTime> at;
    if (a.size() == 1) {
        // The time is parsed before the game is touched, so a mistyped one leaves the running game
        // as it was. Without an argument `at` stays empty and Restart gets no time.
        at = engine::DateTime::Parse(a[0]);
        if (!at) return "restart takes a local time like 2025-03-05T09:30:00, not '" + a[0] + "'";
    } else if (!a.empty()) {
        return "usage: restart [YYYY-MM-DDTHH:MM:SS]";
    }
    if (!qa.app().Restart(at)) return "the game did not start again: " + qa.app().error();
    qa.app().Step();  // start-up runs in the first frame, then the first resume
    return {};
}

std::string Quit(QaConsole& qa, const Args& a) {
    if (!a.empty()) return "usage: quit";
    qa.app().Quit();
    // Both calls are needed. Quit ends the game, while RequestQuit ends the script; without the
    // second, RunFile would take this for the game quitting by itself and fail a script that ends
    // here.
    qa.RequestQuit();
    return {};
}

// Leaves `c` untouched when the word is unknown, so callers must test the result before using it.
bool ReadCurrency(const std::string& s, game::Currency& c) {
    if (s == "coin" || s == "coins") c = game::Currency::Coin;
    else if (s == "money") c = game::Currency::Money;
    else return false;
    return true;
}

// Negative amounts are accepted, and the range test comes before the cast to 32 bits. A refused
// deal fails the line, which stops a script.
std::string Deal(QaConsole&, const Args& a) {
    long n = 0;
    game::Currency c{};
    if (a.size() != 2 || !ReadLong(a[0], n) || n < INT32_MIN || n > INT32_MAX || !ReadCurrency(a[1], c))
        return "usage: deal AMOUNT coin|money";
    if (!game::PlayerInfo::Inst().CoinDeal(static_cast<int32_t>(n), c)) return "the deal was refused (not enough)";
    return {};
}

// Only starts the burst and runs no frame itself, so a script has to add `frames` or `wait` to let
// time pass.
std::string Burst(QaConsole&, const Args& a) {
    long n = 0;
    game::Currency c{};
    if (a.size() != 2 || !ReadLong(a[0], n) || n < 0 || n > INT32_MAX || !ReadCurrency(a[1], c))
        return "usage: burst COUNT coin|money";
    game::CoinCollect* burst = game::CoinCollect::Inst();
    if (!burst) return "the scene has no coin burst";
    burst->BoombToCollect(static_cast<int>(n), c);
    return {};
}

std::string Tip(QaConsole&, const Args& a) {
    if (a.size() != 1) return "usage: tip TEXT";
    game::Tips* tips = game::Tips::Inst();
    if (!tips) return "the scene has no tips";
    tips->ShowTips(a[0]);
    return {};
}

std::string Open(QaConsole& qa, const Args& a) {
    if (a.size() != 1) return "usage: open WINDOW";
    if (auto e = NeedRunning(qa); !e.empty()) return e;
    if (!game::UIManager::OpenUIWindow(a[0])) return "window '" + a[0] + "' did not open";
    return {};
}

std::string Close(QaConsole& qa, const Args& a) {
    if (a.size() != 1) return "usage: close WINDOW";
    if (auto e = NeedRunning(qa); !e.empty()) return e;
    // Tested first so that a mistyped or already closed window fails the line and does not pass
    // unnoticed.
    if (!game::UIManager::GetUI(a[0])) return "window '" + a[0] + "' is not shown";
    game::UIManager::CloseUIWindow(a[0]);
    return {};
}

std::string Ad(QaConsole&, const Args& a) {
    // A wrong number of words and an unknown mode both end as an empty optional, so one usage
    // message covers them.
    auto mode = a.size() == 1 ? engine::DesktopAdSdk::ParseMode(a[0]) : std::nullopt;
    if (!mode) return "usage: ad success|fail|interactive";
    auto* sdk = dynamic_cast<engine::DesktopAdSdk*>(&engine::AdSdk::Get());
    // When recording is installed, the active provider can be the recorder, and the cast above
    // then gives null. The desktop provider is looked for inside it, and the mode is set there.
    if (!sdk && RecordedAdSdk::Installed()) sdk = dynamic_cast<engine::DesktopAdSdk*>(&RecordedAdSdk::Installed()->inner());
    if (!sdk) return "the ad provider is not the desktop one";
    sdk->SetMode(*mode);
    return {};
}

std::string HostMsg(QaConsole& qa, const Args& a) {
    if (a.size() != 3) return "usage: host OBJECT METHOD ARG";
    engine::Host::Get().PostMessage(a[0], a[1], a[2]);
    // One frame is run so that the message is delivered before the next script line. While paused
    // it is only posted, because no frames may run.
    if (!qa.app().paused()) qa.app().Step();
    return {};
}

// The comma expression exists for its side effect: initialising this constant fills the command
// table during static initialisation. The table is a local static inside QaConsole::Commands, so
// it is built on first use whatever order the files are initialised in.
const bool registered = (QaCommands::Register(), true);

}  // namespace

engine::GameObject* QaCommands::FindPath(const std::string& path) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    // A full scene path takes precedence; the window lookup below runs only when this finds
    // nothing.
    if (engine::GameObject* g = scene->Find(path)) return g;
    size_t slash = path.find('/');
    std::string window = path.substr(0, slash);
    if (game::UIWindowBase* ui = game::UIManager::GetUI(window)) {
        // Without a slash the whole path is the window's name. This must be settled before the
        // next line, because npos + 1 wraps to 0 and would search for the full path inside the
        // window. "PanelSetting/Panel/Close" splits into the window PanelSetting and the child
        // path "Panel/Close".
        if (slash == std::string::npos) return ui->gameObject();
        return ui->gameObject()->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

// `go` must not be null. Without a canvas above it the world rectangle is returned unchanged.
engine::Rect QaCommands::CanvasRect(engine::GameObject* go) {
    engine::GameObject* root = nullptr;
    // Keeps overwriting `root` on the way up, so nested canvases give way to the outermost one.
    for (engine::GameObject* g = go; g; g = g->parent())
        if (g->GetComponent<engine::Canvas>()) root = g;
    engine::Rect r = go->rect().WorldRect();
    if (root) {
        // Only the position shifts; the size stays. With the root's corner at (-540, -960), a
        // world x of -40 becomes 500.
        engine::Vec2 origin = root->rect().WorldRect().min();
        r.x -= origin.x;
        r.y -= origin.y;
    }
    return r;
}

engine::RenderDevice* QaCommands::DrawShot(engine::GameSession& session,
                                           const std::function<void(const engine::FrameRenderer&)>& inspect) {
    // One offscreen device for every shot of the run: the atlas pages uploaded for the first stay there.
    // Never freed: it lives as long as the process.
    static engine::RenderDevice* device = engine::RenderDevice::CreateSoftware(1080, 1920).release();
    // The static is initialised once, so if creating the device failed, each later shot fails here
    // too without another try.
    if (!device) return nullptr;
    // The renderer is new for each shot and dies on return; only the device lasts. `inspect` must
    // therefore not keep the reference it is given.
    engine::FrameRenderer renderer(session.engine(), device);
    renderer.setAutoRender(false);
    renderer.RenderFrame();
    if (inspect) inspect(renderer);
    return device;
}

// Each row is name, usage, help and handler. The usage here is separate from the text a handler
// returns for bad arguments, so a change of syntax has to be made in both. Running this again
// would just replace the rows with equal ones.
void QaCommands::Register() {
    QaConsole::AddCommand("frames", "frames N", "run N frames (1/60 s each)", Frames);
    QaConsole::AddCommand("wait", "wait SECONDS",
                          "run frames for that long; while paused only the wall clock moves", Wait);
    QaConsole::AddCommand("clock", "clock set YYYY-MM-DDTHH:MM:SS | clock add SECONDS",
                          "set or move the wall clock (kept across restart)", ClockCmd);
    QaConsole::AddCommand("pause", "pause", "the app goes to the background (no frames run)", Pause);
    QaConsole::AddCommand("resume", "resume", "the app comes back", Resume);
    QaConsole::AddCommand("restart", "restart [YYYY-MM-DDTHH:MM:SS]",
                          "quit and start again on the same profile (at that time, if given)", Restart);
    QaConsole::AddCommand("quit", "quit", "quit the game and end the script (exit 0)", Quit);
    QaConsole::AddCommand("tap", "tap PATH", "press and release at the centre of the object", Tap);
    QaConsole::AddCommand("drag", "drag PATH DX DY [SECONDS]", "press at the object's centre, move, release",
                          Drag);
    QaConsole::AddCommand("type", "type PATH TEXT", "tap the input field at PATH, type TEXT, leave the field",
                          Type);
    QaConsole::AddCommand("pref", "pref get|set-int|set-text|delete KEY [VALUE]", "read or change the store",
                          Pref);
    QaConsole::AddCommand("print", "print EXPR", "write the value of EXPR", Print);
    QaConsole::AddCommand("expect", "expect EXPR == VALUE", "fail unless EXPR has that value", Expect);
    QaConsole::AddCommand("log-expect", "log-expect TEXT",
                          "fail unless a log line containing TEXT came after the line the last log-expect matched",
                          LogExpect);
    QaConsole::AddCommand("screenshot", "screenshot FILE", "draw the current frame into a PNG (1080 x 1920)",
                          Screenshot);
    QaConsole::AddCommand("deal", "deal AMOUNT coin|money", "a wallet deal (fails when a payment is refused)",
                          Deal);
    QaConsole::AddCommand("burst", "burst COUNT coin|money", "start a coin burst", Burst);
    QaConsole::AddCommand("tip", "tip TEXT", "show a floating tip", Tip);
    QaConsole::AddCommand("open", "open WINDOW", "open a window by name", Open);
    QaConsole::AddCommand("close", "close WINDOW", "close a shown window by name", Close);
    QaConsole::AddCommand("ad", "ad success|fail|interactive", "how the following rewarded ads end", Ad);
    QaConsole::AddCommand("host", "host OBJECT METHOD ARG",
                          "a message from the phone host to a named object, delivered in the next frame", HostMsg);
}
