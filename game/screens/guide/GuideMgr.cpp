// Tutorial steps: start, highlight (across frames), end on a press, skip.
#include "game/screens/guide/GuideMgr.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/core/StartupHooks.h"
#include "game/platform/analytics/SDK_GA_Manager.h"
#include "game/screens/guide/Guide.h"
#include "game/screens/guide/PanelGuide.h"
#include "game/screens/home/PanelHome.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/sim/rubbish/RubbishMgr.h"
#include "game/sim/tables/Table.h"
#include "game/sim/staff/StaffMgr.h"
#include "game/sim/paths/Mover.h"
#include "game/sim/visitors/Checker.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// The holder is a local static, so it exists on first use even when that comes from another
// static's initialization. Inst() fills it and Reset() empties it.
std::unique_ptr<GuideMgr>& Instance() {
    static std::unique_ptr<GuideMgr> inst;
    return inst;
}

Room CurrentRoom() {
    RoomMgr* rooms = RoomMgr::Inst();
    return rooms ? rooms->curRoom : Room::None;
}

constexpr float kRoomMoveSeconds = 0.6f;

// A step about things in the room on screen shows them: when some lie outside the view, the room's strip
// slides until they stand in the middle together (as far as the strip's ends allow).
void BringIntoRoomView(const std::vector<engine::GameObject*>& things) {
    RoomMgr* rooms = RoomMgr::Inst();
    BaseRoom* room = rooms ? rooms->CurRoom() : nullptr;
    engine::GameObject* strip = room ? room->content.get() : nullptr;
    if (!strip) return;
    float left = 0, right = 0;
    bool any = false;
    for (engine::GameObject* g : things) {
        if (!g || !g->IsChildOf(strip)) continue;
        const engine::Rect r = g->rect().WorldRect();
        // Widens one span over the things in the strip: the first sets both ends, later ones push
        // them outwards. Things outside the strip do not count.
        left = any ? std::min(left, r.x) : r.x;
        right = any ? std::max(right, r.x + r.width) : r.x + r.width;
        any = true;
    }
    if (!any) return;
    engine::GameObject* viewObj = room->scrollRect ? room->scrollRect->viewport.get() : nullptr;
    if (!viewObj) viewObj = room->gameObject();
    const engine::Rect view = viewObj->rect().WorldRect();
    // A span that is already fully in view moves nothing, so the room does not jump for a step
    // whose things can be seen.
    if (left >= view.x && right <= view.x + view.width) return;
    // Things too far apart to be seen together: the first one is what the step is about.
    float middle = (left + right) / 2;
    if (right - left > view.width)
        for (engine::GameObject* g : things)
            if (g && g->IsChildOf(strip)) {
                middle = g->rect().WorldRect().center().x;
                break;
            }
    // The shift would centre the things, then is limited so that neither end of the strip comes
    // inside the view. With a view from 0 to 1000, a strip from -200 to 2800 and a middle at 100,
    // centring asks for 400, but the left end allows 200, so the shift is 200.
    const engine::Rect whole = strip->rect().WorldRect();
    float shift = view.center().x - middle;
    shift = std::min(shift, view.x - whole.x);
    shift = std::max(shift, view.x + view.width - (whole.x + whole.width));
    // The shift is measured in world units and the strip's position in its own, so it is divided
    // by the scale: a strip 3000 wide in the world and 1500 locally has scale 2, and a shift of
    // 200 becomes 100. A strip without width falls back to scale 1.
    const float local = strip->rect().LocalRect().width;
    const float scale = local > 0 ? whole.width / local : 1.0f;
    room->SetPos(room->Pos() + shift / (scale > 0 ? scale : 1.0f), kRoomMoveSeconds);
}

constexpr float kGuideGuestSpeed = 100;
constexpr float kGuideHallView = -1150;
constexpr int kWaitForBillStep = 16;

}  // namespace

GuideMgr& GuideMgr::Inst() {
    auto& inst = Instance();
    if (!inst) inst = std::make_unique<GuideMgr>();
    return *inst;
}

void GuideMgr::Reset() { Instance().reset(); }

namespace {
// The tutorial manager outlives a scene: a step begun in one game must not run on in the next.
const bool kResetWithProcess = StartupHooks::AddProcessReset([] { GuideMgr::Reset(); });
}  // namespace

// Asked for anew at each use, with null while no guide model is registered, so callers check
// before using it.
Guide* GuideMgr::model() const { return DataManager::HasModle("Guide") ? DataManager::GetModle<Guide>() : nullptr; }

// The scene is searched first. If that fails, the text before the first slash names a window and
// the rest is looked up below its object; a path without a slash gives the window's own object.
// Null means not there yet, and Highlight keeps asking on later frames.
engine::GameObject* GuideMgr::FindPath(const std::string& path) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene || path.empty()) return nullptr;
    if (engine::GameObject* g = scene->Find(path)) return g;
    size_t slash = path.find('/');
    if (UIWindowBase* ui = UIManager::GetUI(path.substr(0, slash))) {
        if (slash == std::string::npos) return ui->gameObject();
        return ui->gameObject()->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

// The pointer leads into the model's own records, so it must not be kept across Guide::SetData,
// which clears them. Negative and too large indexes give null.
const GuideItem* GuideMgr::Item(const std::string& id, int index) const {
    Guide* g = model();
    GuideHindle* h = g ? g->Get(id) : nullptr;
    if (!h || index < 0 || index >= static_cast<int>(h->data.items.size())) return nullptr;
    return &h->data.items[index];
}

PanelGuide* GuideMgr::panel() const { return UIManager::GetUI<PanelGuide>(); }

// Reads the front message, the same one OnScreenClick ends, so a step queued behind it does not
// show here yet.
std::string GuideMgr::CurrentTarget() const {
    GuideMessage* msg = Current();
    const GuideItem* item = msg ? Item(msg->curGuideId, msg->index) : nullptr;
    return item ? item->forcePathInHierarchy : std::string();
}

// Chooses what runs when a step ends. For the steps listed here the built-in action replaces the
// caller's, which is then dropped; other steps keep `given`, which may be empty. The choice is
// made when the step starts, but room lookups inside the actions happen when it ends.
std::function<void()> GuideMgr::EndActionFor(const std::string& id, int index, std::function<void()> given) {
    if (id == kLevel && index == 1)
        return [] {
            if (OrderMgr* orders = OrderMgr::Inst()) {
                orders->SpawnGuest(true);
                orders->SetGuestSpeed(kGuideGuestSpeed);
            }
            if (RoomMgr* rooms = RoomMgr::Inst()) rooms->SetCurRoomPos(kGuideHallView, 0);
        };
    if (id == kLevel && index == 18) return [] { ScriptMain::isUpdate = true; };
    if (id == kLevel && index == 25)
        return [] {
            if (RoomMgr* rooms = RoomMgr::Inst()) rooms->AddAllUpgradeEvent();
        };
    // The follow-up step depends on the room on screen when this step ends: a room with value 1
    // leads to step 3, one with value 2 to step 4. Changing the order of the Room values changes
    // which step is shown.
    if (id == "Backyard" && index == 1)
        return [this] { OnGuide("Backyard", static_cast<int>(CurrentRoom()) + 2); };
    // Counts the other way round: a room with value 1 leads to step 4, one with value 2 to step 3.
    if (id == "OutDoor" && index == 1)
        return [this] { OnGuide("OutDoor", 5 - static_cast<int>(CurrentRoom())); };
    // OutDoor leads to step 3 and HouseIn to step 4; the other rooms count down from 4, so a room
    // with value 1 gives step 3. Step 2 has its own action below, which goes on to step 4.
    if (id == "Rubbish" && index == 0)
        return [this] {
            Room room = CurrentRoom();
            int next = room == Room::OutDoor ? 3 : room == Room::HouseIn ? 4 : 4 - static_cast<int>(room);
            OnGuide("Rubbish", next);
        };
    if (id == "Rubbish" && index == 2) return [this] { OnGuide("Rubbish", 4); };
    if (id == "checker" && index == 2)
        return [] {
            StaffMgr* staff = StaffMgr::Inst();
            Checker* checker = staff ? staff->checker.get() : nullptr;
            if (checker && checker->mover) checker->mover->IsMove(true);
        };
    return given;
}

// Starts a step without ending the ones already active: its message joins the back of the list,
// the window is opened if needed and loaded, and the highlighting runs as a routine. An unknown
// tutorial or index is logged and changes nothing.
void GuideMgr::OnGuide(const std::string& id, int index, std::function<void()> action, std::function<void()> start) {
    const GuideItem* found = Item(id, index);
    if (!found) {
        engine::Log::Error("Guide " + id + " has no step " + std::to_string(index));
        return;
    }
    engine::Log::Info("Guide " + id + " " + std::to_string(index));
    // Both records outlast the step, so they tell which step was started last, not which one is
    // active.
    lastIndex = index;
    lastIndexOf[id] = index;
    auto msg = std::make_shared<GuideMessage>();
    msg->curGuideId = id;
    msg->index = index;
    msg->OnGuideEnd = EndActionFor(id, index, std::move(action));
    // The online award is handed out at once when its step starts.
    if (id == kLevel && index == 39)
        if (auto* home = UIManager::GetUI<PanelHome>()) home->ShowGuideAward();
    guideMessages.push_back(msg);
    // Marks the record in the loaded model; the passed flag in the store is written separately, by
    // Finish or Skip.
    if (Guide* g = model())
        if (GuideHindle* h = g->Get(id)) h->data.items[index].isGuided = true;
    // An open, visible window is reused, so a chained step does not open it again.
    PanelGuide* p = panel();
    if (!p || p->windowStatus != UIWindowBase::WindowStatus::Open || !p->gameObject()->activeInHierarchy())
        p = UIManager::OpenUIWindow<PanelGuide>();
    // Runs with the window already open but before the step is loaded into it.
    if (start) start();
    const GuideItem item = *Item(id, index);
    if (p) p->Load(item);
    isGuiding = true;
    StartHighlight(msg, item);
}

// Passes on the generation as it is now. ResetMessage raises the one in the message, and the
// difference tells the routine that its step is over.
void GuideMgr::StartHighlight(std::shared_ptr<GuideMessage> msg, const GuideItem& item) {
    engine::Behaviour* host = ScriptMain::Inst();
    if (!host) host = panel();
    if (!host) {
        engine::Log::Error("Guide " + msg->curGuideId + ": nothing runs the highlights");
        return;
    }
    host->StartRoutine(Highlight(msg, item, msg->generation));
}

// Takes the message and the record by value, because the routine is suspended across frames and
// outlives the call that started it; references to the caller's objects would dangle.
engine::Routine GuideMgr::Highlight(std::shared_ptr<GuideMessage> msg, GuideItem item, int generation) {
    // A step that ended (or a tutorial that was skipped) while this waited stops highlighting.
    auto alive = [msg, generation, this] {
        // A reset shows in the generation (started with 0, now 1), a removal in the list. This is
        // asked again after each wait, before anything on screen is touched.
        return msg->generation == generation &&
               std::find(guideMessages.begin(), guideMessages.end(), msg) != guideMessages.end();
    };
    if (!alive()) co_return;
    // What an earlier step still holds is let go; this step's own message starts out empty.
    if (!guideMessages.empty() && guideMessages.front() != msg) ResetMessage(*guideMessages.front(), true);
    if (PanelGuide* p = panel()) p->ShowDark(true);
    // A position of 0 means the record names none; the room is then moved further down, once the
    // shown things are known and can be measured.
    if (item.pos != 0)
        if (RoomMgr* rooms = RoomMgr::Inst()) rooms->SetCurRoomPos(static_cast<float>(item.pos), kRoomMoveSeconds);
    std::vector<engine::GameObject*> shown;
    // Paths are handled in order, and a missing object is looked for again each frame, so later
    // paths wait for it too. That lets a step point at something a window or the game has yet to
    // create.
    for (const std::string& path : item.guidePathInHierarchy) {
        engine::GameObject* obj = FindPath(path);
        while (!obj) {
            co_await engine::NextFrame();
            if (!alive()) co_return;
            obj = FindPath(path);
        }
        // Only what this step shows is hidden again when it ends; controls that were on screen stay.
        if (!obj->activeSelf()) {
            obj->SetActive(true);
            msg->temp.emplace_back(obj);
        }
        // A forced step gives its shown things the upper sorting order and press handlers as well;
        // otherwise they are just lifted into view.
        HighlightObject(*msg, obj, item.isForceGuide);
        shown.push_back(obj);
        if (PanelGuide* p = panel()) p->KeepClear(obj);
    }
    if (item.pos == 0) BringIntoRoomView(shown);
    if (!item.forcePathInHierarchy.empty()) {
        engine::GameObject* obj = FindPath(item.forcePathInHierarchy);
        while (!obj) {
            co_await engine::NextFrame();
            if (!alive()) co_return;
            obj = FindPath(item.forcePathInHierarchy);
        }
        // The control to press is forced whatever the record's flag says, since its press handler
        // is what ends the step while the catcher is off.
        HighlightObject(*msg, obj, true);
        // Held as a Ref because the object may be destroyed during the wait, which a plain pointer
        // could not tell.
        engine::Ref<engine::GameObject> target(obj);
        co_await engine::NextFrame();
        if (!alive() || !target) co_return;
        if (PanelGuide* p = panel()) p->SetHindPos(target.get(), item.hindOffset);
    }
}

// Lifts an object into the Guide sorting layer and notes in the message how to undo it. An
// existing canvas has its sorting saved before it is changed; a missing one is added and marked
// for removal.
void GuideMgr::HighlightObject(GuideMessage& msg, engine::GameObject* obj, bool forced) {
    GuideMessage::Layer layer;
    layer.obj = obj;
    engine::Canvas* canvas = obj->GetComponent<engine::Canvas>();
    if (canvas) {
        engine::Log::Warning("Guide: " + obj->name() + " already has its own drawing layer; reusing it");
        layer.oldLayer = canvas->sortingLayer;
        layer.oldOrder = canvas->sortingOrder;
        layer.oldOverride = canvas->overrideSorting;
    } else {
        canvas = obj->AddComponent<engine::Canvas>();
        obj->AddComponent<engine::GraphicRaycaster>();
        layer.added = true;
    }
    layer.canvas = canvas;
    canvas->overrideSorting = true;
    canvas->SetSortingLayerName("Guide");
    // Forced things sort at 3, above the merely shown ones at 1.
    canvas->sortingOrder = forced ? 3 : 1;
    msg.objs.push_back(layer);
    if (!forced) return;
    // The handler ids are kept so ResetMessage can take off exactly these handlers and leave the
    // buttons' own in place. The handlers pass true, so a press on the control ends the step even
    // while the hint types.
    for (engine::Button* b : obj->GetComponentsInChildren<engine::Button>(true))
        msg.btns.push_back({engine::Ref<engine::Button>(b), b->onClick.Add([this] { OnScreenClick(true); })});
}

// Undoes what the step did to the screen and stops its routine through the generation. The message
// stays in the list and keeps its end action, so callers still run the action and remove it.
// hideTemp also hides the objects the step had switched on.
void GuideMgr::ResetMessage(GuideMessage& msg, bool hideTemp) {
    ++msg.generation;
    // The hand goes home first: the object it points at may be about to go away.
    if (PanelGuide* p = panel()) p->HideHand();
    for (auto& layer : msg.objs) {
        engine::Canvas* c = layer.canvas.get();
        if (!c) continue;
        // A canvas the step added goes away together with its raycaster; one the object already
        // had gets its saved sorting back. Objects destroyed meanwhile give null Refs and are
        // passed over.
        if (layer.added) {
            if (engine::GameObject* g = layer.obj.get())
                if (auto* r = g->GetComponent<engine::GraphicRaycaster>()) engine::Scene::Destroy(r);
            engine::Scene::Destroy(c);
        } else {
            c->sortingLayer = layer.oldLayer;
            c->sortingOrder = layer.oldOrder;
            c->overrideSorting = layer.oldOverride;
        }
    }
    for (auto& h : msg.btns)
        if (engine::Button* b = h.button.get()) b->onClick.Remove(h.id);
    if (hideTemp)
        for (auto& t : msg.temp)
            if (engine::GameObject* g = t.get()) g->SetActive(false);
    // With the lists empty a second reset has nothing left to undo, which Skip relies on when it
    // resets the messages twice.
    msg.objs.clear();
    msg.btns.clear();
    msg.temp.clear();
}

// Takes the message out by identity, since several steps of one tutorial can be in the list. The
// caller must hold its own shared_ptr if it uses the message afterwards.
void GuideMgr::Remove(GuideMessage* msg) {
    guideMessages.erase(std::remove_if(guideMessages.begin(), guideMessages.end(),
                                       [msg](const std::shared_ptr<GuideMessage>& m) { return m.get() == msg; }),
                        guideMessages.end());
}

// Ends the front step in a fixed order: clean the screen, run the end action, report, then finish
// the tutorial or go on to the next step.
void GuideMgr::OnScreenClick(bool fromControl) {
    PanelGuide* p = panel();
    if (p && p->IsTyping()) {
        p->FinishTyping();
        if (!fromControl) return;
    }
    if (guideMessages.empty()) return;
    // This copy keeps the message alive after Remove, as its id and index are still read at the
    // end.
    std::shared_ptr<GuideMessage> msg = guideMessages.front();
    // The reset comes before the end action, because that may start a step on the same objects,
    // which must first have lost this step's layers and handlers.
    ResetMessage(*msg, true);
    if (auto end = msg->OnGuideEnd) end();
    SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::GUIDE,
                                         std::map<std::string, std::string>{{"引导索引", SDK_GA_Manager::Pad(msg->index, 2)}});
    Guide* g = model();
    GuideHindle* h = g ? g->Get(msg->curGuideId) : nullptr;
    int count = h ? static_cast<int>(h->data.items.size()) : 0;
    // With three items, ending index 2 finishes the tutorial, while index 1 goes on below. A
    // tutorial gone from the model counts 0 items and finishes too.
    if (msg->index >= count - 1) {
        Finish(msg->curGuideId);
        Remove(msg.get());
        // The end action may have started a step that now waits in the list; then the window stays
        // open and isGuiding stays true.
        if (guideMessages.empty()) {
            isGuiding = false;
            if (PanelGuide* open = panel()) UIManager::CloseUIWindow(open);
        }
        return;
    }
    const GuideItem* item = Item(msg->curGuideId, msg->index);
    // The next step is started before this one is removed, so the list is not empty in the check
    // below and the window does not go to rest between the two.
    if (item && item->isToNext) OnGuide(msg->curGuideId, msg->index + 1);
    Remove(msg.get());
    // No step followed, so the tutorial pauses until the game starts its next one: the window
    // stays open but clears the screen.
    if (guideMessages.empty()) {
        isGuiding = false;
        if (PanelGuide* open = panel()) open->Rest();
    }
    // The first guest may finish eating before the player has read up to the step that waits for it: the
    // table only calls the next step while that step is the last one started, so catch up here.
    if (msg->curGuideId == kLevel && msg->index == kWaitForBillStep && guideMessages.empty())
        if (OrderMgr* orders = OrderMgr::Inst(); orders && orders->GetTable(Table::State::Account))
            OnGuide(kLevel, kWaitForBillStep + 1);
}

// The flag is stored first, so the code called afterwards already reads the tutorial as passed.
// The main tutorial then gives back room scrolling and the task panel; the rubbish one tells its
// manager.
void GuideMgr::Finish(const std::string& id) {
    if (Guide* g = model())
        if (GuideHindle* h = g->Get(id)) h->SetPass(true);
    if (id == kLevel) {
        if (ScriptMain* main = ScriptMain::Inst()) main->SetIsGuideComplete(true);
        if (RoomMgr* rooms = RoomMgr::Inst()) rooms->SetScrollState(true);
        if (auto* home = UIManager::GetUI<PanelHome>()) home->SetTaskPanelShown(true);
    } else if (id == RubbishMgr::kGuideId) {
        if (RubbishMgr* rubbish = RubbishMgr::Inst()) rubbish->OnGuidePass();
    }
}

void GuideMgr::Skip() {
    if (guideMessages.empty()) return;
    // Objects the steps had switched on stay visible here, unlike after a normal press.
    for (auto& m : guideMessages) ResetMessage(*m, false);
    // The step started last decides which tutorial is marked passed and whose end action runs,
    // whereas a press works on the front one.
    std::shared_ptr<GuideMessage> latest = guideMessages.back();
    if (Guide* g = model())
        if (GuideHindle* h = g->Get(latest->curGuideId)) h->SetPass(true);
    // The end action may chain into another step of the skipped tutorial; that step is dropped with the
    // rest, and the window closes after it so nothing stays on screen.
    if (auto end = latest->OnGuideEnd) end();
    // Catches a step that the end action has just added; raising its generation also stops its
    // routine.
    for (auto& m : guideMessages) ResetMessage(*m, false);
    guideMessages.clear();
    isGuiding = false;
    if (PanelGuide* p = panel()) UIManager::CloseUIWindow(p);
}

}  // namespace game
