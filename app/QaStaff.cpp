// QA rows for the staff, the rubbish and the visitors: their states, starting a visit, and tapping things in
// the restaurant as a player would.
#include <cmath>
#include <cstdio>
#include <string>

#include "AppSession.h"
#include "QaCommands.h"
#include "QaConsole.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "game/economy/staff/StaffHindle.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/rooms/BaseRoom.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/sim/rubbish/RubbishMgr.h"
#include "game/sim/staff/StaffMgr.h"
#include "game/sim/tables/Table.h"
#include "game/sim/visitors/BackyardVisitors.h"
#include "game/sim/visitors/Caishen.h"
#include "game/sim/visitors/Checker.h"
#include "game/sim/visitors/SaleMan.h"
#include "game/sim/visitors/Thief.h"

namespace {

using Args = QaConsole::Args;
using game::BaseStaff;
using game::StaffMgr;

// Expressions call this first: it accepts only exactly n arguments. Otherwise it fills error with
// the usage text and the caller returns an empty string, so error is what marks the failure.
bool Want(const Args& a, size_t n, const char* usage, std::string& error) {
    if (a.size() == n) return true;
    error = std::string("usage: ") + usage;
    return false;
}

// Gives null in three cases: no staff manager, an unknown id, or a member who is not unlocked.
// StaffState and Moyu therefore answer "none" for all three alike.
BaseStaff* Member(const std::string& id) {
    StaffMgr* mgr = StaffMgr::Inst();
    BaseStaff* m = mgr ? mgr->Find(id) : nullptr;
    return m && m->IsUnlock() ? m : nullptr;
}

std::string StaffState(QaConsole&, const Args& a, std::string& error) {
    if (!Want(a, 1, "staffstate ID", error)) return {};
    BaseStaff* m = Member(a[0]);
    return m ? BaseStaff::StateName(m->state) : "none";
}

// Formats the member's moyuTimer with one decimal, so 12.34 reads as "12.3".
std::string Moyu(QaConsole&, const Args& a, std::string& error) {
    if (!Want(a, 1, "moyu ID", error)) return {};
    BaseStaff* m = Member(a[0]);
    if (!m) return "none";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", m->moyuTimer);
    return buf;
}

// Joins the spot numbers with a bar, so spots 2 and 5 give "2|5". Without a manager the loop runs
// over an empty list and the answer is "none", the same as for a clean floor.
std::string RubbishSpots(QaConsole&, const Args& a, std::string& error) {
    if (!Want(a, 0, "rubbish", error)) return {};
    game::RubbishMgr* mgr = game::RubbishMgr::Inst();
    std::string out;
    for (int i : mgr ? mgr->LyingSpots() : std::vector<int>{}) out += (out.empty() ? "" : "|") + std::to_string(i);
    return out.empty() ? "none" : out;
}

// Null when there is no BackyardVisitors or it holds no thief, so callers that only ask for the
// state test the pointer before IsShow().
game::Thief* TheThief() {
    game::BackyardVisitors* v = game::BackyardVisitors::Inst();
    return v ? v->thief.get() : nullptr;
}
game::SaleMan* TheSeller() {
    game::BackyardVisitors* v = game::BackyardVisitors::Inst();
    return v ? v->saleMan.get() : nullptr;
}

// The two hall visitors answer just present or absent, while the thief and the seller give their
// state name once shown. A misspelt name sets error instead of returning "absent", so a script can
// tell the two apart.
std::string Visitor(QaConsole&, const Args& a, std::string& error) {
    if (!Want(a, 1, "visitor caishen|checker|thief|seed", error)) return {};
    StaffMgr* mgr = StaffMgr::Inst();
    const std::string& n = a[0];
    if (n == "caishen") return mgr && mgr->CaishenPresent() ? "present" : "absent";
    if (n == "checker") return mgr && mgr->CheckerPresent() ? "present" : "absent";
    if (n == "thief") {
        game::Thief* t = TheThief();
        return t && t->IsShow() ? game::Thief::StateName(t->state) : "absent";
    }
    if (n == "seed") {
        game::SaleMan* s = TheSeller();
        return s && s->IsShow() ? game::SaleMan::StateName(s->state) : "absent";
    }
    error = "no visitor called '" + n + "' (caishen, checker, thief, seed)";
    return {};
}

// A returned text is the reason the visit did not start; an empty string means it was started.
// Unlike the expressions there is no error parameter, so the usage text comes back the same way.
std::string Visit(QaConsole&, const Args& a) {
    if (a.size() != 1) return "usage: visit caishen|checker|thief|seed";
    StaffMgr* mgr = StaffMgr::Inst();
    const std::string& n = a[0];
    if (n == "caishen" || n == "checker") {
        if (!mgr) return "there is no staff manager in this scene";
        // Either hall visitor blocks both: with the checker present, neither "visit caishen" nor a
        // second "visit checker" goes through.
        if (mgr->CaishenPresent() || mgr->CheckerPresent()) return "a visitor is already in the hall";
        if (n == "caishen") {
            if (!mgr->caishen) return "the hall has no god of wealth";
            // Once caishenData is unlocked he counts as staff and no longer comes as a visitor.
            // Missing data does not block the visit.
            if (mgr->caishenData && mgr->caishenData->IsUnlock()) return "the god of wealth has joined the staff";
            mgr->caishen->OnCruise();
        } else {
            if (!mgr->checker) return "the hall has no inspector";
            mgr->checker->OnCheck();
        }
        return {};
    }
    if (n == "thief" || n == "seed") {
        // The flag picks whose conditions are checked, true for the thief and false for the
        // seller. An empty reason lets the visit begin.
        if (std::string why = game::BackyardVisitors::WhyNot(n == "thief"); !why.empty()) return why;
        if (n == "thief") TheThief()->OnShow();
        else TheSeller()->OnEntering(0);
        return {};
    }
    return "no visitor called '" + n + "' (caishen, checker, thief, seed)";
}

// Scrolls `go` to where nothing covers it in its room's view, as a player would, then taps its centre.
std::string TapInWorld(QaConsole& qa, engine::GameObject* go, game::Room room, const std::string& what) {
    // Null is accepted here, so callers can pass on an object they failed to find and still get a
    // readable answer.
    if (!go || !go->activeInHierarchy()) return what + " is not there";
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return "the scene has no event system";
    game::RoomMgr* rooms = game::RoomMgr::Inst();
    // Opening the room comes before any measuring, because the rectangles below are read with the
    // target's room as the current one. If it is current already, the 45 frames are saved.
    if (rooms && rooms->curRoom != room) {
        rooms->OpenRoom(room);
        for (int i = 0; i < 45; ++i) qa.app().Step();  // the room's fade-in
    }
    engine::Vec2 at;
    engine::GameObject* hit = nullptr;
    bool onIt = false;
    // Places for the target's centre, tried in order until the pointer reaches it: 540 first, then
    // 220 to either side, then 340 to either side. Another position can bring the target out from
    // under something that covers it.
    for (float x : {540.0f, 320.0f, 760.0f, 200.0f, 880.0f}) {
        if (rooms)
            if (game::BaseRoom* r = rooms->GetRoom(room)) {
                engine::Rect rc = QaCommands::CanvasRect(go);
                // Shifts the room by the distance between the target's centre and x. With the
                // centre at 900 and x at 540, the room's position drops by 360.
                rooms->SetCurRoomPos(r->Pos() - (rc.x + rc.width / 2 - x), 0);
            }
        // A frame runs after the scroll and the rectangle is then read again, so the tap point
        // comes from where the target really ended up, not from the x that was asked for.
        qa.app().Step();
        engine::Rect rc = QaCommands::CanvasRect(go);
        at = {rc.x + rc.width / 2, rc.y + rc.height / 2};
        hit = events->RaycastTop(at);
        onIt = false;
        // Climbs from the object hit to its ancestors, so a hit on a child of the target counts as
        // a hit on the target. Anything outside its subtree counts as covering it.
        for (engine::GameObject* g = hit; g && !onIt; g = g->parent()) onIt = g == go;
        // Without a room manager nothing can scroll, so the other positions would only repeat the
        // same test.
        if (onIt || !rooms) break;
    }
    if (!onIt)
        return what + " cannot be tapped now" + (hit ? " (the pointer lands on '" + hit->Path() + "')" : "");
    // Press and release use the same point, with a frame after each, so the game sees them in
    // separate frames.
    events->PointerDown(0, at);
    qa.app().Step();
    events->PointerUp(0, at);
    qa.app().Step();
    return {};
}

// Picks the branch by the first word and the argument count; a mismatch in either falls through to
// the usage text. An empty result means the tap was sent, not that the game reacted to it.
std::string Poke(QaConsole& qa, const Args& a) {
    const char* usage = "usage: poke staff ID | visitor NAME | rubbish N | bill ROOM INDEX";
    if (a.empty()) return usage;
    // TapInWorld needs running frames to open the room, settle the scroll and pass on the press,
    // so a paused game is refused before anything moves.
    if (qa.app().paused()) return "the game is paused: no frames run until resume";
    if (a[0] == "staff" && a.size() == 2) {
        StaffMgr* mgr = StaffMgr::Inst();
        // Uses Find() rather than Member() so that an unknown id and a member not yet hired get
        // different answers.
        BaseStaff* m = mgr ? mgr->Find(a[1]) : nullptr;
        if (!m) return "no staff member '" + a[1] + "'";
        if (!m->IsUnlock()) return "'" + a[1] + "' is not hired";
        // A member with no room assigned is looked for in the hall.
        game::Room room = m->room ? m->room->room : game::Room::HouseIn;
        // The raycaster may sit on another object than the member, and the hit test must compare
        // against the one that receives the pointer.
        engine::GameObject* target = m->raycaster ? m->raycaster->gameObject() : m->gameObject();
        return TapInWorld(qa, target, room, "'" + a[1] + "'");
    }
    if (a[0] == "visitor" && a.size() == 2) {
        StaffMgr* mgr = StaffMgr::Inst();
        const std::string& n = a[1];
        if (n == "caishen") {
            if (!mgr || !mgr->CaishenPresent()) return "the god of wealth is not here";
            return TapInWorld(qa, mgr->caishen->gameObject(), game::Room::HouseIn, "the god of wealth");
        }
        if (n == "checker") return "the inspector cannot be tapped";
        if (n == "thief") {
            game::Thief* t = TheThief();
            if (!t || !t->IsShow()) return "the thief is not here";
            if (!t->IsCouldRun()) return "the thief cannot be chased off now";
            return TapInWorld(qa, t->gameObject(), game::Room::Backyard, "the thief");
        }
        if (n == "seed") {
            game::SaleMan* s = TheSeller();
            if (!s || !s->IsShow()) return "the seed seller is not here";
            // Being shown is not enough: in any state but Saleing the tap is refused.
            if (s->state != game::SaleMan::State::Saleing) return "the seed seller is not at his stall";
            return TapInWorld(qa, s->gameObject(), game::Room::Backyard, "the seed seller");
        }
        return "no visitor called '" + n + "' (caishen, checker, thief, seed)";
    }
    if (a[0] == "rubbish" && a.size() == 2) {
        game::RubbishMgr* mgr = game::RubbishMgr::Inst();
        // Stays -1 when stoi throws on text that is no number or too large, and the range check
        // below then turns it away.
        int n = -1;
        try {
            n = std::stoi(a[1]);
        } catch (...) {
        }
        // The order matters: manager, then range, then the slot itself, as a slot may be empty
        // even at a valid index.
        if (!mgr || n < 0 || n >= static_cast<int>(mgr->rubbish.size()) || !mgr->rubbish[n])
            return "no rubbish spot " + a[1];
        game::Rubbish* r = mgr->rubbish[n].get();
        if (!r->isShow) return "no rubbish lies at spot " + a[1];
        return TapInWorld(qa, r->gameObject(), game::Room::HouseIn, "rubbish spot " + a[1]);
    }
    if (a[0] == "bill" && a.size() == 3) {
        if (a[1] != "HouseIn") return "tables with bills are in the hall (HouseIn)";
        game::OrderMgr* orders = game::OrderMgr::Inst();
        int n = -1;
        try {
            n = std::stoi(a[2]);
        } catch (...) {
        }
        if (!orders || n < 0 || n >= static_cast<int>(orders->tables.size()) || !orders->tables[n])
            return "no table " + a[2];
        game::Table* t = orders->tables[n].get();
        if (t->state != game::Table::State::Account) return "table " + a[2] + " has no bill waiting";
        // The bill's bubble is the third state object. A shorter list gives null, which TapInWorld
        // reports as not there.
        engine::GameObject* bubble = t->stateObjs.size() > 2 ? t->stateObjs[2].get() : nullptr;
        return TapInWorld(qa, bubble, game::Room::HouseIn, "the bill of table " + a[2]);
    }
    return usage;
}

// The initialiser runs during static initialisation, so the rows register themselves without any
// call from elsewhere; the constant exists only to trigger it.
const bool registered = [] {
    QaConsole::AddExpression("staffstate", "staffstate ID", "the state of a hired staff member, or none",
                             StaffState);
    QaConsole::AddExpression("moyu", "moyu ID", "a hired member's slacking clock in seconds, one decimal", Moyu);
    QaConsole::AddExpression("rubbish", "rubbish", "the spots where rubbish lies, joined by |, or none",
                             RubbishSpots);
    QaConsole::AddExpression("visitor", "visitor caishen|checker|thief|seed", "absent, or the visitor's state",
                             Visitor);
    QaConsole::AddCommand("visit", "visit caishen|checker|thief|seed", "start that visit now", Visit);
    QaConsole::AddCommand("poke", "poke staff ID | visitor NAME | rubbish N | bill ROOM INDEX",
                          "tap a thing in the restaurant as a player would", Poke);
    return true;
}();

}  // namespace
