// QA rows of the tutorial: the active step, the control it wants pressed, pressing it, and a look at the
// scene tree (to author step paths).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AppSession.h"
#include "QaCommands.h"
#include "QaConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/screens/guide/GuideMgr.h"
#include "game/screens/guide/PanelGuide.h"
#include "game/ui/UIManager.h"

namespace {

using Args = QaConsole::Args;

std::string Tree(QaConsole& qa, const Args& a) {
    int depth = 3;
    // DEPTH is parsed inside the condition, and just when a second argument is given; otherwise
    // the default of 3 stays. atoi gives 0 for text that is not a number, so "abc", "0" and "-2"
    // all end in the usage message.
    if (a.empty() || a.size() > 2 || (a.size() == 2 && (depth = std::atoi(a[1].c_str())) <= 0))
        return "usage: tree PATH [DEPTH]";
    engine::GameObject* root = QaCommands::FindPath(a[0]);
    if (!root) return "no object at '" + a[0] + "'";
    std::string text;
    // A std::function, because the lambda has to call itself by name. It captures by reference,
    // which holds as long as it is not kept beyond this call.
    std::function<void(engine::GameObject*, int, const std::string&)> walk =
        [&](engine::GameObject* g, int level, const std::string& path) {
            // The mark comes from the object's own flag. A child that is on below a parent that is
            // off gets no mark itself, so read the lines above it too.
            text += path + (g->activeSelf() ? "" : " (off)") + (g->GetComponent<engine::Button>() ? " [button]" : "") + "\n";
            // The line is added before this test and the root is level 0, so a depth of 3 prints
            // the root and three levels below it.
            if (level >= depth) return;
            for (auto& c : g->children()) walk(c.get(), level + 1, path + "/" + c->name());
        };
    walk(root, 0, a[0]);
    // The tree goes out as console output. The returned string is kept for errors, and an empty
    // one means the command worked.
    qa.out(text);
    return {};
}

using game::GuideMgr;

std::string Step(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: guide";
        return {};
    }
    game::GuideMessage* msg = GuideMgr::Inst().Current();
    // The id and the index are separated by a space: id "a" at index 2 reads as "a 2".
    return msg ? msg->curGuideId + " " + std::to_string(msg->index) : "none";
}

std::string Target(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: guide-target";
        return {};
    }
    if (!GuideMgr::Inst().Current()) return "none";
    std::string path = GuideMgr::Inst().CurrentTarget();
    // An active step that names no control gives the same none as no step at all. The guide row
    // tells the two apart.
    return path.empty() ? "none" : path;
}

// One press of what the step asks for: its forced control, or else the screen (the window's catcher).
std::string Next(QaConsole& qa, const Args& a) {
    if (!a.empty()) return "usage: guide-next";
    GuideMgr& guide = GuideMgr::Inst();
    game::GuideMessage* msg = guide.Current();
    if (!msg) return "no tutorial step is active";
    std::string path = guide.CurrentTarget();
    game::PanelGuide* panel = game::UIManager::GetUI<game::PanelGuide>();
    // With no control named, the press goes to the panel's catcher, and it is refused while the
    // panel is absent or its catcher does not take presses.
    if (path.empty()) {
        if (!panel || !panel->CatcherPressable())
            return "step " + msg->curGuideId + " " + std::to_string(msg->index) +
                   " takes no press on the screen and names no control";
        path = "PanelGuide/onScreenClick";
    } else {
        engine::GameObject* target = GuideMgr::FindPath(path);
        // The step may name a control before the object exists or is shown. These cases get
        // separate messages, so a script's log tells which one it ran into.
        if (!target) return "the control '" + path + "' does not exist yet";
        if (!target->activeInHierarchy()) return "the control '" + path + "' is not shown yet";
        // A player can only press what is on the screen.
        engine::Rect r = QaCommands::CanvasRect(target);
        // The centre is tested because that is the point guide-point reports. A control at x 1000
        // with width 200 has its centre at 1100, beyond 1080, and is refused although part of it
        // is on the screen.
        float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
        if (cx < 0 || cx > 1080 || cy < 0 || cy > 1920)
            return "the control '" + path + "' is off the screen (" + std::to_string(static_cast<int>(cx)) + " " +
                   std::to_string(static_cast<int>(cy)) + ")";
    }
    // Goes through the tap command instead of calling the button's click, so the press is handled
    // as any other tap and its error is passed on. The quotes keep a path with spaces in one
    // argument.
    return qa.ExecuteLine("tap \"" + path + "\"");
}

// The canvas point guide-next would tap: the centre of the step's control, or of the screen's catcher.
std::string Point(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: guide-point";
        return {};
    }
    if (!GuideMgr::Inst().Current()) return "none";
    std::string path = GuideMgr::Inst().CurrentTarget();
    // Uses the same fallback path as guide-next but none of its checks, so a point may be given
    // for a control that guide-next would refuse to press.
    engine::GameObject* go = GuideMgr::FindPath(path.empty() ? "PanelGuide/onScreenClick" : path);
    if (!go) return "none";
    engine::Rect r = QaCommands::CanvasRect(go);
    // The casts cut off the fraction: x 100 and width 75 give a centre of 137.5, printed as 137.
    return std::to_string(static_cast<int>(r.x + r.width / 2)) + " " + std::to_string(static_cast<int>(r.y + r.height / 2));
}

// What the step shows or wants pressed that a player cannot see: under the hint box, or off the screen.
std::string Hidden(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: guide-hidden";
        return {};
    }
    GuideMgr& guide = GuideMgr::Inst();
    game::GuideMessage* msg = guide.Current();
    game::PanelGuide* panel = game::UIManager::GetUI<game::PanelGuide>();
    if (!msg || !panel) return "none";
    std::vector<engine::GameObject*> shown;
    for (auto& layer : msg->objs)
        if (engine::GameObject* g = layer.obj.get()) shown.push_back(g);
    // The wanted control is often among the step's shown objects already. The search keeps it from
    // being reported twice.
    if (engine::GameObject* target = GuideMgr::FindPath(guide.CurrentTarget()))
        if (std::find(shown.begin(), shown.end(), target) == shown.end()) shown.push_back(target);
    // The panel's own rectangle stands for the screen. It and the objects are measured with
    // WorldRect, so the comparisons below are in the same units.
    const engine::Rect screen = panel->gameObject()->rect().WorldRect();
    const bool boxShown = panel->tip && panel->tip->activeInHierarchy();
    std::string out;
    for (engine::GameObject* g : shown) {
        if (!g->activeInHierarchy()) continue;
        const engine::Rect r = g->rect().WorldRect();
        // Off the screen means wholly outside. On a screen from 0 to 1080, a box starting at 1080
        // is off and one starting at 1079 is not.
        const bool offScreen = r.x + r.width <= screen.x || r.x >= screen.x + screen.width ||
                               r.y + r.height <= screen.y || r.y >= screen.y + screen.height;
        // Any overlap with the hint box is enough, even a partial one. An object that is also off
        // the screen is reported as under the hint.
        const bool covered = boxShown && panel->TipRect().Overlaps(r);
        if (!offScreen && !covered) continue;
        if (!out.empty()) out += "|";
        out += g->Path() + (covered ? " (under the hint)" : " (off the screen)");
    }
    return out.empty() ? "none" : out;
}

// Runs frames until a step is active and its hint has been typed (at most SECONDS of game time).
std::string Wait(QaConsole& qa, const Args& a) {
    double seconds = 60;
    // As in tree, the number is parsed within the condition: atof gives 0 for text that is no
    // number, which is refused together with negative values.
    if (a.size() > 1 || (a.size() == 1 && (seconds = std::atof(a[0].c_str())) <= 0)) return "usage: guide-wait [SECONDS]";
    game::PanelGuide* panel = nullptr;
    // Counts 60 frames to the second, so 0.5 allows 30 frames. The extra second after success is
    // not part of this limit.
    for (long frame = 0; frame < static_cast<long>(seconds * 60); ++frame) {
        // Looked up again for every frame, since a step can open or close the panel. The test
        // comes before the step, so a hint that is already typed costs no waiting frames.
        panel = game::UIManager::GetUI<game::PanelGuide>();
        if (GuideMgr::Inst().Current() && panel && !panel->IsTyping()) {
            // One more second, so the highlight has found its objects and the hand is in place.
            for (int i = 0; i < 60; ++i) qa.app().Step();
            return {};
        }
        qa.app().Step();
    }
    return "no tutorial step became active within " + std::to_string(seconds) + " seconds";
}

// The lambda is called on the spot by the parentheses after it, so the rows are added while this
// constant is initialised.
const bool registered = [] {
    QaConsole::AddCommand("guide-wait", "guide-wait [SECONDS]",
                          "runs frames until a tutorial step is active and its hint typed (60 s at most)", Wait);
    QaConsole::AddExpression("guide", "guide", "the first active tutorial step as ID INDEX, none", Step);
    QaConsole::AddExpression("guide-target", "guide-target",
                             "the path of the control the step wants pressed, none", Target);
    QaConsole::AddExpression("guide-hidden", "guide-hidden",
                             "what the step shows or wants pressed that the hint box covers or the screen leaves out, none",
                             Hidden);
    QaConsole::AddExpression("guide-point", "guide-point",
                             "the canvas point guide-next would tap (X Y from the lower left), none", Point);
    QaConsole::AddCommand("guide-next", "guide-next",
                          "presses once what the tutorial step asks for: its control, or the screen", Next);
    QaConsole::AddCommand("tree", "tree PATH [DEPTH]",
                          "prints the objects under PATH to DEPTH levels (3), marking hidden ones and buttons", Tree);
    return true;
}();

}  // namespace
