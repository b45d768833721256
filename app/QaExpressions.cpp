// Built-in QA expressions; every value is text (numbers in decimal, flags as true/false).
#include "QaExpressions.h"

#include <cmath>

#include "QaCommands.h"
#include "QaConsole.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ScriptMain.h"
#include "game/data/SPrefStore.h"
#include "game/economy/PlayerInfo.h"
#include "game/ui/feedback/CoinCollect.h"
#include "game/ui/feedback/TipItem.h"
#include "game/ui/feedback/Tips.h"
#include "game/ui/UIManager.h"

namespace {

using Args = QaConsole::Args;

// The rows in this file check their arguments here. The count must match exactly. On a mismatch
// error gets the usage line and the caller returns an empty string, so a caller tells failure by
// error and not by the value: a text row may succeed with an empty value.
bool Want(const Args& a, size_t n, const char* usage, std::string& error) {
    if (a.size() == n) return true;
    error = std::string("usage: ") + usage;
    return false;
}

std::string Flag(bool b) { return b ? "true" : "false"; }

std::string Pref(QaConsole&, const Args& a, std::string& error) {
    if (!Want(a, 1, "pref KEY", error)) return {};
    // Tested first because the reads below cannot report a missing key: GetString would give the
    // default, and the row would then answer with whatever number GetInt returns.
    if (!game::SPrefStore::HasKey(a[0])) return "none";
    // A text key reads as its text, an integer key as its number (GetString gives the default for those).
    const char* kNotText = "\x01";
    std::string text = game::SPrefStore::GetString(a[0], kNotText);
    // Getting the marker back means the key holds no text, so the value is read again as an
    // integer. The comparison is by content, since text is a std::string.
    if (text != kNotText) return text;
    return std::to_string(game::SPrefStore::GetInt(a[0]));
}

std::string TextOf(QaConsole&, const Args& a, std::string& error) {
    if (!Want(a, 1, "text PATH", error)) return {};
    engine::GameObject* go = QaCommands::FindPath(a[0]);
    if (!go) {
        error = "no object at '" + a[0] + "'";
        return {};
    }
    auto* text = go->GetComponent<engine::Text>();
    // The object's own text wins. The fallback looks among its children, so the path of a button
    // can be given to read the label inside it.
    if (!text) text = go->GetComponentInChildren<engine::Text>();
    if (!text) {
        error = "'" + a[0] + "' has no text";
        return {};
    }
    return text->text();
}

std::string Active(QaConsole&, const Args& a, std::string& error) {
    if (!Want(a, 1, "active PATH", error)) return {};
    engine::GameObject* go = QaCommands::FindPath(a[0]);
    // A missing object is an answer here and not an error, unlike in the text and rect rows, so a
    // script can check that something is absent.
    return go ? Flag(go->activeInHierarchy()) : "none";
}

std::string Window(QaConsole&, const Args& a, std::string& error) {
    if (!Want(a, 1, "window NAME", error)) return {};
    // The shown windows are asked first, so a name found in both places reads as shown.
    if (game::UIManager::GetUI(a[0])) return "shown";
    if (game::UIManager::GetHideUI(a[0])) return "hidden";
    return "none";
}

std::string Fill(QaConsole&, const Args& a, std::string& error) {
    if (!Want(a, 1, "fill PATH", error)) return {};
    engine::GameObject* go = QaCommands::FindPath(a[0]);
    // A missing object and an object without an Image both end as a null image and share one error
    // message.
    auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        error = "no image at '" + a[0] + "'";
        return {};
    }
    char buf[32];
    // Rounded to two decimals so that scripts compare a stable text: a fill of 0.256 reads as
    // 0.26.
    std::snprintf(buf, sizeof buf, "%.2f", image->fillAmount());
    return buf;
}

std::string RectOf(QaConsole&, const Args& a, std::string& error) {
    if (!Want(a, 1, "rect PATH", error)) return {};
    engine::GameObject* go = QaCommands::FindPath(a[0]);
    if (!go) {
        error = "no object at '" + a[0] + "'";
        return {};
    }
    engine::Rect r = QaCommands::CanvasRect(go);
    char buf[96];
    // Each number is rounded on its own, so x plus width can differ by one from the rounded right
    // edge. With x 10.4 and width 20.4 the row prints 10 and 20, while the edge at 30.8 would
    // round to 31.
    std::snprintf(buf, sizeof buf, "%.0f %.0f %.0f %.0f", r.x, r.y, r.width, r.height);
    return buf;
}

std::string Hit(QaConsole&, const Args& a, std::string& error) {
    if (!Want(a, 2, "hit X Y", error)) return {};
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) {
        error = "the scene has no event system";
        return {};
    }
    // A point with nothing under it gives a null object, which is reported as none and not as an
    // error.
    engine::GameObject* g = events->RaycastTop({std::stof(a[0]), std::stof(a[1])});
    return g ? g->Path() : "none";
}

std::string Pieces(QaConsole&, const Args& a, std::string& error) {
    if (!Want(a, 0, "pieces", error)) return {};
    // Stays 0 when there is no CoinCollect instance, so the answer is a number in either case. The
    // holders themselves are not counted, just their children: holders with 4, 0 and 2 children
    // give 6.
    size_t n = 0;
    if (game::CoinCollect* burst = game::CoinCollect::Inst())
        for (engine::GameObject* h : burst->Holders()) n += h->childCount();
    return std::to_string(n);
}

std::string TipTexts(QaConsole&, const Args& a, std::string& error) {
    if (!Want(a, 0, "tips", error)) return {};
    std::string out;
    if (game::Tips* tips = game::Tips::Inst())
        for (auto& ref : tips->items)
            if (game::TipItem* item = ref.get()) {
                // The separator depends on what has been collected so far, not on the item's
                // position. Entries whose reference is already null are skipped and leave no gap.
                if (!out.empty()) out += "|";
                out += item->tipText ? item->tipText->text() : std::string();
            }
    return out.empty() ? "none" : out;
}

std::string Since(QaConsole&, const Args& a, std::string& error) {
    if (!Want(a, 1, "since KEY", error)) return {};
    // A missing key has to stop here. Otherwise the MinValue default below would be taken as the
    // stored time and give a huge count of seconds.
    if (!game::SPrefStore::HasKey(a[0])) return "none";
    engine::DateTime when = game::SPrefStore::GetDateTime(a[0], engine::DateTime::MinValue());
    double seconds = engine::Clock::Now().SecondsSince(when);
    // Floor before the cast keeps the rounding in one direction when the stored time is still
    // ahead: 90.7 gives 90 and -0.5 gives -1, where the cast alone would give 0.
    return std::to_string(static_cast<long long>(std::floor(seconds)));
}

std::string Logged(QaConsole& qa, const Args& a, std::string& error) {
    if (!Want(a, 1, "logged TEXT", error)) return {};
    size_t n = 0;
    const auto& lines = qa.log().lines();
    // Starts at the console's log cursor, so lines before it are not counted.
    for (size_t i = qa.logCursor; i < lines.size(); ++i)
        if (lines[i].text.find(a[0]) != std::string::npos) {
            // Counts lines, not occurrences: a line holding the text twice adds one.
            ++n;
            qa.MarkLogChecked(i);
        }
    return std::to_string(n);
}

// Initialising this constant is what runs Register(). The call returns nothing, so the comma
// expression supplies the value.
const bool registered = (QaExpressions::Register(), true);

}  // namespace

// Rows short enough for a single expression are written as lambdas here, and the others use the
// functions above. The second argument is the usage text, which has to be kept in step with the
// one the row passes to Want.
void QaExpressions::Register() {
    QaConsole::AddExpression("coins", "coins", "the coin balance", [](QaConsole&, const Args& a, std::string& e) {
        return Want(a, 0, "coins", e) ? std::to_string(game::PlayerInfo::Inst().Coin()) : std::string();
    });
    QaConsole::AddExpression("money", "money", "the money balance", [](QaConsole&, const Args& a, std::string& e) {
        return Want(a, 0, "money", e) ? std::to_string(game::PlayerInfo::Inst().Money()) : std::string();
    });
    // The now, clock and since rows all read engine::Clock::Now(), so their answers share one time
    // source.
    QaConsole::AddExpression("now", "now", "the wall clock as ticks (100 ns since 0001-01-01)",
                             [](QaConsole&, const Args& a, std::string& e) {
                                 return Want(a, 0, "now", e) ? std::to_string(engine::Clock::Now().Ticks())
                                                             : std::string();
                             });
    QaConsole::AddExpression("clock", "clock", "the wall clock as YYYY-MM-DDTHH:MM:SS",
                             [](QaConsole&, const Args& a, std::string& e) {
                                 return Want(a, 0, "clock", e) ? engine::Clock::Now().ToIsoString() : std::string();
                             });
    QaConsole::AddExpression("since", "since KEY", "whole seconds from the stored date-time KEY to now, or none",
                             Since);
    QaConsole::AddExpression("logged", "logged TEXT", "log lines containing TEXT since the last log-expect", Logged);
    QaConsole::AddExpression("pref", "pref KEY", "the stored value, or none", Pref);
    QaConsole::AddExpression("text", "text PATH", "the text shown at PATH", TextOf);
    QaConsole::AddExpression("active", "active PATH", "true, false, or none when there is no object", Active);
    QaConsole::AddExpression("window", "window NAME", "shown, hidden or none", Window);
    QaConsole::AddExpression("fill", "fill PATH", "the fill amount of the image at PATH (two decimals)", Fill);
    QaConsole::AddExpression("rect", "rect PATH", "the object's rectangle in canvas units: x y width height (from the lower left)", RectOf);
    QaConsole::AddExpression("hit", "hit X Y", "the path of the topmost hit-testable object at that canvas point", Hit);
    QaConsole::AddExpression("pieces", "pieces", "coin-burst pieces flying now", Pieces);
    QaConsole::AddExpression("tips", "tips", "the shown tips' texts, oldest first, joined by |, or none",
                             TipTexts);
    QaConsole::AddExpression("simulation", "simulation", "true once the simulation runs (isUpdate)",
                             [](QaConsole&, const Args& a, std::string& e) {
                                 return Want(a, 0, "simulation", e) ? Flag(game::ScriptMain::isUpdate) : std::string();
                             });
    QaConsole::AddExpression("launch-path", "launch-path", "none, first or returning: the path start-up took",
                             [](QaConsole&, const Args& a, std::string& e) {
                                 // This lambda has no declared return type, so both return
                                 // statements must produce a std::string for the type to be
                                 // deduced.
                                 if (!Want(a, 0, "launch-path", e)) return std::string();
                                 game::ScriptMain* m = game::ScriptMain::Inst();
                                 // Without a ScriptMain instance the path counts as 0. Any value
                                 // other than 1 or 2 reads as none.
                                 int p = m ? m->launchPath() : 0;
                                 return std::string(p == 1 ? "first" : p == 2 ? "returning" : "none");
                             });
}
