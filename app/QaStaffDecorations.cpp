// QA rows for the staff roster and the decorations: stored levels, ownership, slots, score totals, bonuses.
#include <fmt/format.h>

#include <string>

#include "QaConsole.h"
#include "game/core/DataManager.h"
#include "game/data/Enums.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/economy/decorations/PanelRenovation.h"
#include "game/economy/dishes/Dish.h"
#include "game/economy/staff/Staff.h"
#include "game/screens/guide/GuideMgr.h"
#include "game/ui/UIManager.h"

namespace {

using Args = QaConsole::Args;
using namespace game;

// Func turns an index in this table straight into a DecorationFunc, so the order must match the
// enum's values and the length must match the 9 in its loop.
constexpr const char* kFuncNames[] = {"DownMealTime", "UpOfflineEarning", "UpAccountSpeed",
                                      "UpGuestSpeed", "UpWaitTime",       "DownCookTime",
                                      "UpWashSpeed",  "UpServiceSpeed",   "UpCleaningSpeed"};

// Compares the word with RoomName of the three rooms that have slots here; any other word gives
// false and leaves room unchanged.
bool ParseRoom(const std::string& word, Room& room) {
    for (Room r : {Room::OutDoor, Room::HouseIn, Room::kitchen})
        if (RoomName(r) == word) {
            room = r;
            return true;
        }
    return false;
}

// Models exist once start-up has loaded them.
template <class T>
T* Model(std::string& error) {
    // GetModle may throw. The exception's text becomes the row's error and the caller gets null,
    // so each caller has to test the pointer before using it.
    try {
        return DataManager::GetModle<T>();
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

// Three outcomes are kept apart: an unknown ID is an error, a known but locked member answers
// "none", and an unlocked one answers with the level.
std::string StaffLevel(QaConsole&, const Args& a, std::string& error) {
    if (a.size() != 2 || a[1] != "level") {
        error = "usage: staff ID level";
        return {};
    }
    Staff* staff = Model<Staff>(error);
    if (!staff) return {};
    const StaffHindle* s = staff->Get(a[0]);
    if (!s) {
        error = "no staff member '" + a[0] + "'";
        return {};
    }
    return s->IsUnlock() ? std::to_string(s->Level()) : "none";
}

std::string DecorationOwn(QaConsole&, const Args& a, std::string& error) {
    if (a.size() != 2 || a[1] != "own") {
        error = "usage: decoration ID own";
        return {};
    }
    Decoration* decorations = Model<Decoration>(error);
    if (!decorations) return {};
    const DecorationHindle* d = decorations->Find(a[0]);
    if (!d) {
        error = "no decoration '" + a[0] + "'";
        return {};
    }
    return d->IsOwn() ? "true" : "false";
}

std::string Slot(QaConsole&, const Args& a, std::string& error) {
    Room room = Room::None;
    int type = -1;
    // The comma expression stores the number and then compares it with the text it came from, so
    // only plain integers pass: "02" becomes 2, prints as "2" and is refused, as is "3x". The size
    // test stands first because the later parts index a.
    if (a.size() != 2 || !ParseRoom(a[0], room) || (type = std::atoi(a[1].c_str()), a[1] != std::to_string(type))) {
        error = "usage: slot OutDoor|HouseIn|kitchen TYPE";
        return {};
    }
    DecorationPart* parts = Model<DecorationPart>(error);
    if (!parts) return {};
    // A well-formed number can still name no slot, so that case gets its own error instead of the
    // usage line.
    const DecorationPartHindle* p = parts->GetPart(room, type);
    if (!p) {
        error = "no slot " + a[1] + " in " + a[0];
        return {};
    }
    return p->GetDecoration();
}

// Each word reads the total of a different model: service from Staff, facility from
// DecorationPart, food from Dish. When a model can't be had the answer is empty and Model's text
// is in error.
std::string Score(QaConsole&, const Args& a, std::string& error) {
    if (a.size() == 1 && a[0] == "service") {
        Staff* staff = Model<Staff>(error);
        return staff ? std::to_string(staff->totalScore) : std::string();
    }
    if (a.size() == 1 && a[0] == "facility") {
        DecorationPart* parts = Model<DecorationPart>(error);
        return parts ? std::to_string(parts->totalScore) : std::string();
    }
    if (a.size() == 1 && a[0] == "food") {
        Dish* dishes = Model<Dish>(error);
        return dishes ? std::to_string(dishes->totalScore) : std::string();
    }
    error = "usage: score food|service|facility";
    return {};
}

// What OrderMgr.GetFuncData adds up for a kind: the hired staff's and the decorations in use.
std::string Func(QaConsole&, const Args& a, std::string& error) {
    int kind = -1;
    // The size test sits in the loop condition, so with no argument or too many the loop never
    // runs, kind stays -1 and the usage error follows.
    for (int i = 0; a.size() == 1 && i < 9; ++i)
        if (a[0] == kFuncNames[i]) kind = i;
    if (kind < 0) {
        error = "usage: func KIND (a DecorationFunc name, e.g. UpGuestSpeed)";
        return {};
    }
    Staff* staff = Model<Staff>(error);
    // The second model is fetched only when the first was found. One test of parts then covers
    // both, and error keeps the text of the first failure.
    DecorationPart* parts = staff ? Model<DecorationPart>(error) : nullptr;
    if (!parts) return {};
    const auto func = static_cast<DecorationFunc>(kind);
    // Four decimals at most: the totals are float sums, and 0.05 + 0.03 should read 0.08.
    std::string text = fmt::format("{:.4f}", staff->CountFunc(func) + parts->CountFunc(func));
    while (text.back() == '0') text.pop_back();
    // Four decimals are always printed, so the zero stripping stops at the point at the latest:
    // "0.0800" becomes "0.08", while "10.0000" becomes "10." and then "10", not "1".
    if (text.back() == '.') text.pop_back();
    // A tiny negative sum is printed as "-0.0000" and stripped to "-0", which would not compare
    // equal to 0 in a script.
    return text == "-0" ? "0" : text;
}

std::string Renovate(QaConsole&, const Args& a) {
    if (a.size() != 1) return "usage: renovate DECORATION_ID";
    // A command hands its failure back as the return value and an empty string means success, so
    // Model's error text is caught here and returned.
    std::string error;
    Decoration* decorations = Model<Decoration>(error);
    if (!decorations) return error;
    if (!decorations->Find(a[0])) return "no decoration '" + a[0] + "'";
    // A task's Go button lies under the tutorial's screen while a step shows: a player cannot press it then,
    // and the screen would cover the renovation's Quit.
    if (game::GuideMessage* step = game::GuideMgr::Inst().Current())
        return "a tutorial step is showing (" + step->curGuideId + " " + std::to_string(step->index) +
               "): its screen covers the task's Go button";
    // The window is opened only after the ID and the tutorial have been checked, so a refused
    // command leaves no window behind. ShowDecoration needs the opened panel and comes last.
    auto* panel = UIManager::OpenUIWindow<PanelRenovation>();
    if (!panel) return "PanelRenovation did not open";
    panel->ShowDecoration(a[0]);
    return {};
}

// The names given here are the words typed at the console. Only renovate is a command, as it opens
// a window; the others answer with a value.
const bool registered = [] {
    QaConsole::AddExpression("staff", "staff ID level", "a staff member's stored level (0 = first), none when not hired",
                             StaffLevel);
    QaConsole::AddExpression("decoration", "decoration ID own", "true when the decoration is owned", DecorationOwn);
    QaConsole::AddExpression("slot", "slot ROOM TYPE", "the decoration in use in a slot, -1 when empty", Slot);
    QaConsole::AddExpression("score", "score food|service|facility", "a score total the level conditions compare",
                             Score);
    QaConsole::AddExpression("func", "func KIND", "the bonus total of a DecorationFunc kind, as a decimal", Func);
    QaConsole::AddCommand("renovate", "renovate DECORATION_ID",
                          "open the renovation screen on a decoration (its room, scrolled to its slot)", Renovate);
    return true;
}();

}  // namespace
