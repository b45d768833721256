// QA rows for the backyard farm: a plot's state and crop, a seed stock, and planting and harvesting with a
// player's taps.
#include <string>

#include "AppSession.h"
#include "QaCommands.h"
#include "QaConsole.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "game/core/DataManager.h"
#include "game/sim/farm/BackyardFarm.h"
#include "game/sim/farm/Crop.h"
#include "game/sim/farm/CropItem.h"
#include "game/sim/farm/Land.h"
#include "game/sim/rooms/BaseRoom.h"
#include "game/sim/rooms/RoomMgr.h"

namespace {

using Args = QaConsole::Args;
using game::Land;

// std::stoi stops at the first character that doesn't fit, so "3x" yields 3 with one character
// used and is refused by the length test. Empty and overflowing words throw and end as false.
// `out` may have been written even then, so callers must test the result first.
bool Number(const std::string& s, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

Land* Plot(const std::string& n, std::string& why) {
    game::BackyardFarm* farm = game::BackyardFarm::Inst();
    int i = -1;
    // The tests run from scene to number to range to the entry itself, each making the next one
    // possible. Plots count from 0, so with six lands 0 to 5 are valid.
    if (!farm) why = "there is no backyard farm in this scene";
    else if (!Number(n, i) || i < 0 || i >= static_cast<int>(farm->lands.size()) || !farm->lands[i])
        why = "no plot " + n + " (the backyard has " + std::to_string(farm->lands.size()) + ")";
    else return farm->lands[i].get();
    return nullptr;
}

game::CropHindle* CropById(const std::string& id, std::string& why) {
    int i = -1;
    // A model not loaded yet gives null here and ends in the same "no crop" failure as an unknown
    // ID.
    game::Crop* model = game::DataManager::HasModle("Crop") ? game::DataManager::GetModle<game::Crop>() : nullptr;
    game::CropHindle* c = model && Number(id, i) ? model->Get(i) : nullptr;
    if (!c) why = "no crop " + id;
    return c;
}

// Opens the backyard, scrolls `go` into the middle of the view when it is off screen, and taps its centre.
std::string Tap(QaConsole& qa, engine::GameObject* go, const std::string& what, bool scroll) {
    // A null object is allowed and reported as not shown; Harvest passes one when the plot has no
    // reap button.
    if (!go || !go->activeInHierarchy()) return what + " is not shown";
    if (game::RoomMgr* rooms = game::RoomMgr::Inst()) {
        // The room is opened and one frame run before positions are read, so they belong to the
        // backyard view.
        rooms->OpenRoom(game::Room::Backyard);
        qa.app().Step();
        if (game::BaseRoom* r = rooms->GetRoom(game::Room::Backyard); r && scroll) {
            float screenX = go->rect().WorldCenter().x;
            // Shifts the room by the distance of the object's centre from x = 540: with the centre
            // at 700 and the room at -300, the new position is -300 - 160 = -460.
            rooms->SetCurRoomPos(r->Pos() - (screenX - 540), 0);
        }
        qa.app().Step();
    }
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return "the scene has no event system";
    engine::Rect rc = QaCommands::CanvasRect(go);
    engine::Vec2 at{rc.x + rc.width / 2, rc.y + rc.height / 2};
    engine::GameObject* hit = events->RaycastTop(at);
    bool onIt = false;
    // The topmost object may be a child of the one wanted, such as an icon on a button, so the
    // walk goes up through the parents. If something else covers the point, the chain never meets
    // `go` and the tap is refused.
    for (engine::GameObject* g = hit; g && !onIt; g = g->parent()) onIt = g == go;
    if (!onIt) return what + " cannot be tapped now" + (hit ? " (the pointer lands on '" + hit->Path() + "')" : "");
    // Press and release each get a frame of their own. An empty result only says the tap was
    // delivered, so callers check the plot's state afterwards.
    events->PointerDown(0, at);
    qa.app().Step();
    events->PointerUp(0, at);
    qa.app().Step();
    return {};
}

std::string LandRow(QaConsole&, const Args& a, std::string& error) {
    if (a.size() != 1) {
        error = "usage: land N";
        return {};
    }
    Land* l = Plot(a[0], error);
    if (!l) return {};
    // An empty plot gives "-" for the crop, so the value keeps its two words.
    return std::string(Land::StateName(l->state)) + " " + (l->HasCrop() ? std::to_string(l->landData.seedType) : "-");
}

std::string SeedRow(QaConsole&, const Args& a, std::string& error) {
    if (a.size() != 1) {
        error = "usage: seed ID";
        return {};
    }
    game::CropHindle* c = CropById(a[0], error);
    return c ? std::to_string(c->SeedNum()) : std::string();
}

std::string Plant(QaConsole& qa, const Args& a) {
    if (a.size() != 2) return "usage: plant N ID";
    std::string why;
    Land* l = Plot(a[0], why);
    if (!l) return why;
    game::CropHindle* c = CropById(a[1], why);
    if (!c) return why;
    game::BackyardFarm* farm = game::BackyardFarm::Inst();
    // These refusals come before any tap, so a script learns the real reason and the game is left
    // untouched.
    if (!farm->IsUnlock()) return "the backyard is still locked";
    if (l->state != Land::State::Seed) return "plot " + a[0] + " is not empty (" + Land::StateName(l->state) + ")";
    if (!c->IsUnlock()) return "crop " + a[1] + " is locked until restaurant level " + std::to_string(c->data.needLevel);
    if (c->SeedNum() <= 0) return "no seeds of crop " + a[1] + " are held";
    if (std::string e = Tap(qa, l->gameObject(), "plot " + a[0], true); !e.empty()) return e;
    // The first tap must have moved the plot from Seed to Seeding; only then are the seed buttons
    // looked for.
    if (l->state != Land::State::Seeding) return "plot " + a[0] + " did not open the seed choice";
    game::CropItem* item = nullptr;
    for (auto& it : farm->seedItems)
        if (it && it->index == c->data.id) item = it.get();
    // No scrolling this time: moving the room now could shift the plot whose seed choice is open.
    std::string e = item ? Tap(qa, item->gameObject(), "the seed button of crop " + a[1], false)
                         : "the seed choice has no button for crop " + a[1];
    // The plot's state decides, not the tap's result. On failure the seed choice is cancelled so
    // that it does not stay open for the next line, and the tap's own message is preferred when
    // there is one.
    if (l->state != Land::State::Grow) {
        farm->Btn_SeedCancel();
        return e.empty() ? "plot " + a[0] + " was not planted" : e;
    }
    return {};
}

std::string Harvest(QaConsole& qa, const Args& a) {
    if (a.size() != 1) return "usage: harvest N";
    std::string why;
    Land* l = Plot(a[0], why);
    if (!l) return why;
    if (!l->IsReap()) return "plot " + a[0] + " is not ripe (" + Land::StateName(l->state) + ")";
    if (std::string e = Tap(qa, l->reapButton ? l->reapButton->gameObject() : nullptr, "the ripe crop on plot " + a[0], true);
        !e.empty())
        return e;
    // A plot that is still ripe shows that the tap had no effect, even though it was delivered.
    return l->IsReap() ? "plot " + a[0] + " was not harvested" : std::string();
}

const bool registered = [] {
    QaConsole::AddExpression("land", "land N", "a backyard plot's state and crop id (- when empty)", LandRow);
    QaConsole::AddExpression("seed", "seed ID", "the seeds held of a crop", SeedRow);
    QaConsole::AddCommand("plant", "plant N ID", "tap plot N and the seed of crop ID as a player would", Plant);
    QaConsole::AddCommand("harvest", "harvest N", "tap the ripe crop on plot N", Harvest);
    return true;
}();

}  // namespace
