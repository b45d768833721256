// QA rows of the restaurant floor: the visible room and camera, table states, guest groups, the queue, the
// street's full sign, paths on the real walk grids, and opening a room.
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/QaConsole.h"
#include "game/sim/guests/GuestGroup.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/paths/PathHouseMgr.h"
#include "game/sim/paths/PathOutMgr.h"
#include "game/sim/rooms/House.h"
#include "game/sim/rooms/OutDoor.h"
#include "game/sim/rooms/RoomMgr.h"

namespace {

using Args = QaConsole::Args;

// True only if the whole text is an integer: for "12a" stoi stops after 2 of 3 characters, and for
// "abc" or a number too large it throws. The "12a" case still writes 12 to out, so a caller must
// test the result before using the value.
bool ToInt(const std::string& s, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// Shared by the rows that need tables or guests. Null comes with the message already in e, so they
// return without adding one of their own.
game::OrderMgr* Orders(std::string& e) {
    game::OrderMgr* m = game::OrderMgr::Inst();
    if (!m) e = "there is no order manager in the scene";
    return m;
}

// The returns here use the comma operator: the message goes into e first, and then the empty
// string is returned as the value. The other expressions below report failure the same way.
std::string TableState(QaConsole&, const Args& a, std::string& e) {
    if (a.size() != 2) return e = "usage: table HouseIn|OutDoor INDEX", "";
    int i = 0;
    if (!ToInt(a[1], i) || i < 0) return e = "not an index: " + a[1], "";
    game::OrderMgr* m = Orders(e);
    if (!m) return "";
    if (a[0] == "HouseIn") {
        // A slot in the list can be null, so being in range is not enough; both cases give the
        // same message. The range test has to come first, as it guards the element access.
        if (i >= static_cast<int>(m->tables.size()) || !m->tables[i]) return e = "no hall table " + a[1], "";
        return game::Table::StateName(m->tables[i]->state);
    }
    if (a[0] == "OutDoor") {
        if (i >= static_cast<int>(m->waitTables.size()) || !m->waitTables[i]) return e = "no bench " + a[1], "";
        // A bench has just two answers: every state other than Sit reads Empty.
        return m->waitTables[i]->state == game::TableWait::State::Sit ? "Sit" : "Empty";
    }
    return e = "tables stand in HouseIn or OutDoor, not " + a[0], "";
}

// N counts from 1 while the list counts from 0, so group 1 is groups[0]. Asking past the end gives
// none and not an error: with two groups in the scene, group 3 is a normal answer that a script
// can compare.
std::string GroupState(QaConsole&, const Args& a, std::string& e) {
    int n = 0;
    if (a.size() != 1 || !ToInt(a[0], n) || n < 1) return e = "usage: group N (1 = the oldest)", "";
    game::OrderMgr* m = Orders(e);
    if (!m) return "";
    auto groups = m->Groups();
    if (n > static_cast<int>(groups.size())) return "none";
    return game::Guest::StateName(groups[n - 1]->state);
}

// Takes node indices, but the grid's GetPath wants points, so the indices are turned into points
// for the search and the nodes it returns are turned back into indices for printing. A walk over
// nodes 0, 4 and 7 reads "0|4|7".
std::string PathOn(QaConsole&, const Args& a, std::string& e) {
    if (a.size() != 3) return e = "usage: path house|out FROM TO", "";
    game::PathGrid* grid = nullptr;
    if (a[0] == "house") grid = game::PathHouseMgr::Inst();
    else if (a[0] == "out") grid = game::PathOutMgr::Inst();
    else return e = "grids are house and out, not " + a[0], "";
    // The name was valid, so null here means that grid's manager is not in the scene; a wrong name
    // has already returned above.
    if (!grid) return e = "the " + a[0] + " grid is not in the scene", "";
    int from = 0, to = 0;
    const int n = static_cast<int>(grid->pathPoint.size());
    // Both indices are checked before either is used, because the lines below index pathPoint with
    // them directly.
    if (!ToInt(a[1], from) || !ToInt(a[2], to) || from < 0 || to < 0 || from >= n || to >= n)
        return e = "node indices run from 0 to " + std::to_string(n - 1), "";
    if (!grid->pathPoint[from] || !grid->pathPoint[to]) return e = "a node is missing", "";
    auto path = grid->GetPath(grid->pathPoint[from]->point, grid->pathPoint[to]->point);
    // No way between the two nodes is a valid result, reported as none, so that a script can test
    // for a blocked walk.
    if (path.empty()) return "none";
    std::string out;
    for (game::PathPoint* p : path) {
        int index = -1;
        // A path node does not tell its index here, so it is found by comparing addresses with the
        // grid's own list. A node that is not in the list would print as -1.
        for (int k = 0; k < n; ++k)
            if (grid->pathPoint[k].get() == p) index = k;
        if (!out.empty()) out += "|";
        out += std::to_string(index);
    }
    return out;
}

std::string OpenRoom(QaConsole&, const Args& a) {
    if (a.size() != 1) return "usage: room OutDoor|HouseIn|kitchen|Backyard";
    game::Room r;
    // r has no value until RoomFromName succeeds, so the order of the two tests matters. None is a
    // value of Room that stands for no room, so it is refused like an unknown name.
    if (!game::RoomMgr::RoomFromName(a[0], r) || r == game::Room::None) return "no room named " + a[0];
    game::RoomMgr* m = game::RoomMgr::Inst();
    if (!m) return "there is no room manager in the scene";
    m->OpenRoom(r);
    return "";
}

// Without SECONDS, t stays 0. The position belongs to the room that is open now, which is why a
// manager without a current room is refused.
std::string MoveCamera(QaConsole&, const Args& a) {
    float x = 0, t = 0;
    try {
        // Thrown only to reach the catch below, so a wrong number of arguments gives the same
        // usage text as a value stof cannot read.
        if (a.empty() || a.size() > 2) throw std::invalid_argument("");
        x = std::stof(a[0]);
        if (a.size() == 2) t = std::stof(a[1]);
    } catch (...) {
        return "usage: camera X [SECONDS]";
    }
    game::RoomMgr* m = game::RoomMgr::Inst();
    if (!m || !m->CurRoom()) return "no room is open";
    m->SetCurRoomPos(x, t);
    return "";
}

// Does for a hall table what the next staff member would: take the order, bring the food, settle the bill
// (as the cashier), clean. Lets a script run a table's cycle before the staff exist.
std::string Serve(QaConsole&, const Args& a) {
    // The index is checked for its sign here and against the list below, once the order manager is
    // known to exist.
    int i = 0;
    if (a.size() != 1 || !ToInt(a[0], i) || i < 0) return "usage: serve INDEX";
    std::string e;
    game::OrderMgr* m = Orders(e);
    if (!m) return e;
    if (i >= static_cast<int>(m->tables.size()) || !m->tables[i]) return "no hall table " + a[0];
    game::Table* t = m->tables[i].get();
    // Each call does one step, chosen by what the table is waiting for, so a full cycle takes one
    // serve for each of the four states. The table is put into Waiter before the step is called,
    // so the step runs with the table already taken over; keep that order.
    switch (t->state) {
        case game::Table::State::Order: t->SetState(game::Table::State::Waiter), t->Order(); break;
        case game::Table::State::MealFood: t->SetState(game::Table::State::Waiter), t->MealFood(); break;
        case game::Table::State::Account: t->SetState(game::Table::State::Waiter), t->Account(false); break;
        case game::Table::State::Clean: t->SetState(game::Table::State::Waiter), t->Btn_Clean(); break;
        // A table in any other state, Waiter included, is left as it is, and its state is named in
        // the message so a script's log shows why nothing happened.
        default: return std::string("table ") + a[0] + " waits for nobody (" + game::Table::StateName(t->state) + ")";
    }
    return "";
}

// room and camera are each added twice, once as an expression that reads and once as a command
// that acts. The short rows are written as lambdas in place, the longer ones are the functions
// above.
const bool registered = [] {
    QaConsole::AddExpression("room", "room", "the visible room's name (None before the first opens)",
                             [](QaConsole&, const Args& a, std::string& e) -> std::string {
                                 if (!a.empty()) return e = "usage: room", "";
                                 game::RoomMgr* m = game::RoomMgr::Inst();
                                 // No room manager is not an error here: it reads None, the same
                                 // as before the first room opens.
                                 return game::RoomMgr::RoomName(m ? m->curRoom : game::Room::None);
                             });
    QaConsole::AddExpression("camera", "camera", "the visible room strip's anchored x",
                             [](QaConsole&, const Args& a, std::string& e) -> std::string {
                                 if (!a.empty()) return e = "usage: camera", "";
                                 game::RoomMgr* m = game::RoomMgr::Inst();
                                 game::BaseRoom* r = m ? m->CurRoom() : nullptr;
                                 if (!r) return e = "no room is open", "";
                                 // Rounded to the nearest whole unit, so a strip at -540.6 reads
                                 // -541 and scripts can compare plain integers.
                                 return std::to_string(static_cast<int>(std::lround(r->Pos())));
                             });
    QaConsole::AddExpression("table", "table HouseIn|OutDoor INDEX",
                             "a table's state (hall 0-5 tables for four, 6-13 long tables; benches 0-1)", TableState);
    QaConsole::AddExpression("groups", "groups", "guest groups in the scene",
                             [](QaConsole&, const Args& a, std::string& e) -> std::string {
                                 if (!a.empty()) return e = "usage: groups", "";
                                 game::OrderMgr* m = Orders(e);
                                 // Without an order manager the result is empty and Orders has
                                 // filled in e, so a failure cannot be taken for 0 groups.
                                 return m ? std::to_string(m->Groups().size()) : "";
                             });
    QaConsole::AddExpression("group", "group N", "the state of the Nth group (1 = the oldest); none past the last",
                             GroupState);
    QaConsole::AddExpression("queue", "queue", "groups waiting on the benches",
                             [](QaConsole&, const Args& a, std::string& e) -> std::string {
                                 if (!a.empty()) return e = "usage: queue", "";
                                 game::OrderMgr* m = Orders(e);
                                 if (!m) return "";
                                 int n = 0;
                                 // Counts groups by their own state and not by occupied benches,
                                 // so a group in any state but Wait adds nothing.
                                 for (auto* g : m->Groups()) n += g->state == game::Guest::State::Wait ? 1 : 0;
                                 return std::to_string(n);
                             });
    QaConsole::AddExpression("full", "full", "true while the street shows the full sign",
                             [](QaConsole&, const Args& a, std::string& e) -> std::string {
                                 if (!a.empty()) return e = "usage: full", "";
                                 game::OrderMgr* m = Orders(e);
                                 if (!m) return "";
                                 // A street without a sign object reads false, just like one whose
                                 // sign is switched off.
                                 return m->fullTip && m->fullTip->activeSelf() ? "true" : "false";
                             });
    QaConsole::AddExpression("path", "path house|out FROM TO",
                             "node indices of the walk from FROM to TO on a grid, joined by |; none without a path",
                             PathOn);
    QaConsole::AddCommand("serve", "serve INDEX",
                          "do a hall table's next staff step: order, bring the food, settle, clean", Serve);
    QaConsole::AddCommand("camera", "camera X [SECONDS]", "move the visible room's strip to anchored x (over SECONDS)",
                          MoveCamera);
    QaConsole::AddCommand("room", "room OutDoor|HouseIn|kitchen|Backyard", "open a room as its doors do", OpenRoom);
    return true;
}();

}  // namespace
