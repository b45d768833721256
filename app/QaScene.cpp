// QA rows about the scene as a whole: how many objects live in it, a late-game furnishing, and whether the
// things in the visible room that ask for a tap can be tapped where they are drawn.
#include <cmath>
#include <string>
#include <vector>

#include "AppSession.h"
#include "QaCommands.h"
#include "QaConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameSession.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/core/DataManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/sim/farm/BackyardFarm.h"
#include "game/sim/farm/Land.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/rooms/House.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/sim/rubbish/Rubbish.h"
#include "game/sim/rubbish/RubbishMgr.h"
#include "game/sim/staff/StaffMgr.h"
#include "game/sim/visitors/BackyardVisitors.h"
#include "game/sim/visitors/Caishen.h"
#include "game/sim/visitors/SaleMan.h"
#include "game/sim/visitors/Thief.h"
#include "game/ui/UIManager.h"

namespace {

using Args = QaConsole::Args;

// Gives 0 when no session is running, so the callers need no check of their own.
size_t LiveObjects(QaConsole& qa) {
    engine::GameSession* s = qa.app().session();
    return s ? s->scene().ObjectCount() : 0;
}

// The count `objects mark` took, for `objects growth`.
size_t g_markedObjects = 0;

// Without arguments this is the plain count. With growth it is the change against g_markedObjects,
// which the separate command 'objects mark' must have set earlier.
std::string Objects(QaConsole& qa, const Args& a, std::string& error) {
    if (a.empty()) return std::to_string(LiveObjects(qa));
    if (a.size() == 1 && a[0] == "growth") {
        // Zero stands for "no mark", and refusing it also keeps the division below from dividing
        // by zero. A mark taken while no session runs stores 0 and so reads as no mark.
        if (g_markedObjects == 0) {
            error = "no mark yet: run the command 'objects mark' first";
            return {};
        }
        // Both counts are cast first because size_t division would drop the fraction. A mark of
        // 200 and 230 objects now give 230 / 200 - 1 = 0.15, printed as 15; 150 objects give -25.
        double pct = (static_cast<double>(LiveObjects(qa)) / static_cast<double>(g_markedObjects) - 1.0) * 100.0;
        return std::to_string(static_cast<long>(std::lround(pct)));
    }
    error = "usage: objects [growth]";
    return {};
}

// A later mark replaces the earlier one, so growth is measured from the latest.
std::string MarkObjects(QaConsole& qa, const Args& a) {
    if (a.size() != 1 || a[0] != "mark") return "usage: objects mark";
    g_markedObjects = LiveObjects(qa);
    return {};
}

std::string ShownWindows(QaConsole&, const Args& a, std::string& error) {
    if (a.size() != 1) {
        error = "usage: windows NAME";
        return {};
    }
    // find leaves the map as it was, where operator[] would add an entry for each name asked
    // about. A name that is not in it counts as 0 windows and is no error.
    auto it = game::UIManager::showUIs.find(a[0]);
    return std::to_string(it == game::UIManager::showUIs.end() ? 0 : it->second.size());
}

// Everything in the visible room that waits for the player's tap now, each by the object a tap must reach.
std::vector<engine::GameObject*> AskingForTaps(game::Room room) {
    std::vector<engine::GameObject*> out;
    // Every candidate passes through here, so null pointers and objects hidden by themselves or by
    // a parent stay out of the list and callers may use the entries unchecked.
    auto add = [&out](engine::GameObject* g) {
        if (g && g->activeInHierarchy()) out.push_back(g);
    };
    // Each manager is tested for null before use, so a missing one adds nothing and the rest of
    // the room is still collected.
    if (game::StaffMgr* staff = game::StaffMgr::Inst()) {
        for (auto& ref : staff->staffs)
            if (game::BaseStaff* m = ref.get(); m && m->IsUnlock() && m->state == game::BaseStaff::State::Moyu &&
                                                m->room && m->room->room == room)
                add(m->raycaster ? m->raycaster->gameObject() : m->gameObject());
        // The staff manager holds caishen, but the check is tied to HouseIn and not to a staff
        // member's room.
        if (room == game::Room::HouseIn && staff->caishen && staff->CaishenPresent())
            add(staff->caishen->gameObject());
    }
    if (room == game::Room::HouseIn) {
        if (game::RubbishMgr* rubbish = game::RubbishMgr::Inst())
            for (auto& r : rubbish->rubbish)
                if (r && r->isShow) add(r->gameObject());
        if (game::OrderMgr* orders = game::OrderMgr::Inst())
            for (auto& t : orders->tables) {
                // The lines below index stateObjs at 2 and 3, so a table with fewer than four
                // entries has to be skipped first.
                if (!t || t->stateObjs.size() < 4) continue;
                // A table is tapped through the object of its current state and not through the
                // table itself: entry 2 while in Account, entry 3 while in Clean.
                if (t->state == game::Table::State::Account) add(t->stateObjs[2].get());
                if (t->state == game::Table::State::Clean) add(t->stateObjs[3].get());
            }
    }
    // The cast gives null for a missing room or one of another type, so k is tested before its
    // chef is read.
    if (room == game::Room::kitchen)
        if (game::RoomMgr* rooms = game::RoomMgr::Inst())
            if (auto* k = dynamic_cast<game::Kitchen*>(rooms->GetRoom(game::Room::kitchen)); k && k->chef)
                add(k->chef.get());
    if (room == game::Room::Backyard) {
        if (game::BackyardFarm* farm = game::BackyardFarm::Inst())
            for (auto& land : farm->lands)
                if (land && land->IsReap() && land->reapButton) add(land->reapButton->gameObject());
        if (game::BackyardVisitors* v = game::BackyardVisitors::Inst()) {
            if (v->thief && v->thief->IsCouldRun()) add(v->thief->gameObject());
            if (v->saleMan && v->saleMan->IsShow() && v->saleMan->state == game::SaleMan::State::Saleing)
                add(v->saleMan->gameObject());
        }
    }
    return out;
}

// True when g is of itself or lies anywhere below it, found by walking up the parents. A null g
// gives false, which CheckTaps relies on when a raycast hits nothing.
bool Inside(engine::GameObject* g, engine::GameObject* of) {
    for (; g; g = g->parent())
        if (g == of) return true;
    return false;
}

// Result shared by the taps and swallowed rows. onScreen counts the swallowed things too, so it is
// the total and not the number that can be tapped.
struct TapCheck {
    int onScreen = 0;
    std::string swallowed;
};

// Accepts a string only when stof used all of it: for "12px" it stops after 2 of 4 characters, so
// the answer is false. out may already hold the 12 by then, so look at it only after a true.
bool ReadX(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// A thing counts when its centre is on the screen and the pointer lands in the room there (whatever the home
// screen's controls cover is theirs); it is swallowed when the room's own objects take that tap. With camera
// positions, the visible room's strip is put at each in turn (and back afterwards).
TapCheck CheckTaps(const Args& cameras, std::string& error) {
    TapCheck out;
    game::RoomMgr* rooms = game::RoomMgr::Inst();
    game::BaseRoom* room = rooms ? rooms->CurRoom() : nullptr;
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!room || !events) {
        error = "no room is open";
        return out;
    }
    // All positions are parsed before the room moves, so a bad argument returns with the camera
    // untouched.
    std::vector<float> xs;
    for (const std::string& a : cameras) {
        float x = 0;
        if (!ReadX(a, x)) {
            error = "not a camera position: " + a;
            return out;
        }
        xs.push_back(x);
    }
    // Kept for the restore at the end, and also the single position to check when none was given.
    // A return added inside the loop would have to put the room back itself.
    const float was = room->Pos();
    if (xs.empty()) xs.push_back(was);
    for (float x : xs) {
        // The move must come before the collecting and measuring, since CanvasRect and RaycastTop
        // are to see the room at this position. A thing that is on screen at two positions is
        // counted twice.
        rooms->SetCurRoomPos(x, 0);
        for (engine::GameObject* g : AskingForTaps(rooms->curRoom)) {
            engine::Rect r = QaCommands::CanvasRect(g);
            engine::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
            // The centre must lie within 1080 by 1920 canvas units, edges included. A rect at x
            // 1000 with width 200 has its centre at 1100 and is left out, though part of it shows.
            if (at.x < 0 || at.x > 1080 || at.y < 0 || at.y > 1920) continue;
            engine::GameObject* hit = events->RaycastTop(at);
            // A null hit also leaves here, so hit can be used for its path further down.
            if (!Inside(hit, room->gameObject())) continue;
            ++out.onScreen;
            // A hit on the thing or on one of its children reaches it. A hit elsewhere in the room
            // is written down as the thing's path, ">", and the path of what took the tap.
            if (Inside(hit, g)) continue;
            if (!out.swallowed.empty()) out.swallowed += "|";
            out.swallowed += g->Path() + ">" + hit->Path();
        }
    }
    rooms->SetCurRoomPos(was, 0);
    return out;
}

// CheckTaps reports failure only through error, so error has to be empty on entry; text left in it
// would turn a good count into an empty answer.
std::string Taps(QaConsole&, const Args& a, std::string& error) {
    TapCheck c = CheckTaps(a, error);
    return error.empty() ? std::to_string(c.onScreen) : std::string();
}

std::string Swallowed(QaConsole&, const Args& a, std::string& error) {
    TapCheck c = CheckTaps(a, error);
    if (!error.empty()) return {};
    return c.swallowed.empty() ? "none" : c.swallowed;
}

// Every slot of the three furnished rooms gets the last decoration of its chain, owned and in use.
std::string Furnish(QaConsole& qa, const Args& a) {
    if (!a.empty()) return "usage: furnish";
    auto* parts = game::DataManager::GetModle<game::DecorationPart>();
    auto* decos = game::DataManager::GetModle<game::Decoration>();
    if (!parts || !decos) return "the decoration models are not loaded";
    for (game::Room room : {game::Room::OutDoor, game::Room::HouseIn, game::Room::kitchen})
        for (auto& slot : parts->Slots(room)) {
            // back() on an empty chain is undefined, so a slot without decorations is left as it
            // is.
            if (slot.Chain().empty()) continue;
            const std::string& id = slot.Chain().back();
            if (auto* d = decos->Find(id)) d->SetIsOwn(true);
            slot.SetDecoration(id);
            // SetDecoration changes the slot's record; this hook then passes the same room, type
            // and id on, and has to follow for each slot changed.
            game::EconomyHooks::Get().ChangeFace(room, slot.data.type, id);
        }
    // One frame is run after all slots are set, so the next console row does not read the scene
    // before it has had a frame with them.
    qa.app().Step();
    return {};
}

// "objects" is registered twice on purpose of use: as an expression that reads the count and as a
// command that sets the mark. Their handlers share g_markedObjects.
const bool registered = [] {
    QaConsole::AddExpression("objects", "objects [growth]",
                             "the number of live scene objects; with growth, the change since 'objects mark' in "
                             "whole percent",
                             Objects);
    QaConsole::AddCommand("objects", "objects mark", "remember the number of live scene objects (for objects growth)",
                          MarkObjects);
    QaConsole::AddExpression("windows", "windows NAME", "how many windows of that name are shown", ShownWindows);
    QaConsole::AddExpression("taps", "taps [X ...]",
                             "how many things in the visible room ask for a tap where the room takes the pointer "
                             "(summed over the camera positions X)",
                             Taps);
    QaConsole::AddExpression("swallowed", "swallowed [X ...]",
                             "the things asking for a tap whose centre another object of the room takes, as "
                             "PATH>TOPMOST joined by |, or none (at each camera position X)",
                             Swallowed);
    QaConsole::AddCommand("furnish", "furnish",
                          "put the last decoration of every slot in use (owned), as a late-game restaurant has",
                          Furnish);
    return true;
}();

}  // namespace
