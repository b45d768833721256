// The tutorial on the booted game: typing and presses, forced steps, late objects, skipping and finishing
// "Level", the rubbish tutorial's room-dependent path, and every authored step's paths.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/DataManager.h"
#include "game/core/ScriptMain.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/screens/guide/Guide.h"
#include "game/screens/guide/GuideMgr.h"
#include "game/screens/guide/PanelGuide.h"
#include "game/screens/home/PanelHome.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/ui/UIManager.h"
#include "support/HeadlessGame.h"
#include "tests/data/TempProfile.h"

namespace {

using game::GuideData;
using game::GuideItem;
using game::GuideMgr;
using game::PanelGuide;
using game::UIManager;

// A returning player with every tutorial that starts by itself already passed, so only the test's start.
class GuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::ScriptMain::ResetProcessState();
        game::ScriptMain::SettingsOverride() = engine::Json{{"isAgreement", false}, {"isCertification", false}};
        using game::SPrefStore;
        // These prefs are written before the game is built, so it boots as one whose first start
        // and tutorial are behind it. "Rubbish" and "checker" are marked passed so that they do
        // not start in the middle of a test.
        SPrefStore::SetInt(game::PrefKeys::isFirstLog, 0);
        SPrefStore::SetInt(game::PrefKeys::GuideIsComplte, 1);
        for (const char* id : {"Rubbish", "checker"}) SPrefStore::SetBool(game::PrefKeys::Guide_Pass(id), true);
        game.emplace(lk_test::HeadlessGame::Options{.scene = lk_test::HeadlessGame::kGameScene,
                                                    .clock = engine::DateTime::FromCalendar(2025, 3, 5, 10)});
        ASSERT_TRUE(game->booted());
        game->StepSeconds(3.6);
        ASSERT_NE(game::ScriptMain::Inst(), nullptr);
    }
    void TearDown() override {
        game.reset();
        game::ScriptMain::ResetProcessState();
        game::ScriptMain::SettingsOverride().reset();
    }

    game::Guide* Model() { return game::DataManager::GetModle<game::Guide>(); }
    GuideMgr& Mgr() { return GuideMgr::Inst(); }
    PanelGuide* Panel() { return UIManager::GetUI<PanelGuide>(); }
    // Gives the current step as id and index, such as "T 0". "none" covers both a finished
    // tutorial and one waiting for the game to start its next step; isGuiding and the window tell
    // more.
    std::string Active() {
        game::GuideMessage* m = Mgr().Current();
        return m ? m->curGuideId + " " + std::to_string(m->index) : "none";
    }

    // Builds one step. A non-empty force path makes the step forced even when the last argument is
    // false. With toNext true, ending the step leads straight to the next index; with false the
    // tutorial stops there until OnGuide is called again.
    static GuideItem Step(std::string tip, std::string force = "", bool toNext = true, bool forced = false) {
        GuideItem item;
        // Read before the move on the next line, which leaves tip with unspecified contents. For
        // the same reason isForceGuide looks at the item's path and not at force.
        item.isShowTip = !tip.empty();
        item.tipText = std::move(tip);
        item.forcePathInHierarchy = std::move(force);
        item.isForceGuide = forced || !item.forcePathInHierarchy.empty();
        item.isToNext = toNext;
        return item;
    }
    // Replaces the authored tutorials with one of the test's own, beside the real ones.
    void Use(const std::string& id, std::vector<GuideItem> items) {
        std::vector<GuideData> sets;
        // SetData is given the whole list, so the other tutorials are copied into it. The one with
        // the same id is left out, so that Use("Level", ...) replaces the authored set instead of
        // adding a second.
        for (auto& [name, h] : Model()->guides)
            if (name != id) sets.push_back(h.data);
        sets.push_back(GuideData{id, std::move(items)});
        Model()->SetData(std::move(sets));
    }

    // A press and release at the centre of `go`; returns what the pointer landed on.
    engine::GameObject* Tap(engine::GameObject* go) {
        engine::Rect r = go->rect().WorldRect();
        // Pointer space starts at the root canvas's lower-left corner.
        engine::GameObject* root = nullptr;
        // There is no break, so root ends as the outermost canvas above go. Stopping at the first
        // would pick the extra canvas that the guide puts on a highlighted control.
        for (engine::GameObject* g = go; g; g = g->parent())
            if (g->GetComponent<engine::Canvas>()) root = g;
        engine::Vec2 origin = root ? root->rect().WorldRect().min() : engine::Vec2{};
        // For example, a rect at x = 100 and 40 wide, under a root canvas whose left edge is at
        // -360, is pressed at 100 + 360 + 20 = 480.
        engine::Vec2 at{r.x - origin.x + r.width / 2, r.y - origin.y + r.height / 2};
        engine::EventSystem* events = engine::EventSystem::Current();
        // The hit is taken before the press, because the press itself can close a window or move a
        // layer and change what lies on top.
        engine::GameObject* hit = events->RaycastTop(at);
        events->PointerDown(0, at);
        // A frame runs between press and release, and one after, so callers see the result of the
        // tap without stepping again.
        game->Step();
        events->PointerUp(0, at);
        game->Step();
        return hit;
    }
    // The guide window must be open: Tap reads the found object's rect without a null check.
    void TapScreen() { Tap(GuideMgr::FindPath("PanelGuide/onScreenClick")); }

    // Outlives game, as members are destroyed in reverse order, and exists before SetUp writes the
    // prefs.
    lktest::ScopedMemoryPrefs prefs;
    std::optional<lk_test::HeadlessGame> game;
};

TEST_F(GuideTest, APressWhileTypingOnlyCompletesTheHintAndTheNextPressMovesOn) {
    Use("T", {Step("A rather long first hint for the player to read"), Step("Second", "", false)});
    Mgr().OnGuide("T", 0);
    // Three frames open the window but are far too few to type the long first hint, which the next
    // assertions rely on.
    game->Step(3);
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->IsTyping());
    EXPECT_TRUE(Mgr().isGuiding);
    TapScreen();
    EXPECT_EQ(Active(), "T 0") << "the first press only finishes the typing";
    EXPECT_FALSE(Panel()->IsTyping());
    // -1 is the value left once the typing is over, when the whole hint shows.
    EXPECT_EQ(Panel()->tipText->visibleCharacters, -1);
    TapScreen();
    EXPECT_EQ(Active(), "T 1");
    EXPECT_EQ(Mgr().CurIndex(), 1);
    EXPECT_EQ(Panel()->tipText->text(), "Second");
    // Lets the short second hint finish typing; otherwise the tap would complete the text and
    // leave the step current.
    game->StepSeconds(1);
    TapScreen();
    EXPECT_EQ(Active(), "none");
    EXPECT_FALSE(Mgr().isGuiding);
    EXPECT_TRUE(game::SPrefStore::GetBool(game::PrefKeys::Guide_Pass("T"), false));
    EXPECT_EQ(UIManager::GetUI<PanelGuide>(), nullptr) << "the window closes after the last step";
}

TEST_F(GuideTest, AForcedStepIgnoresTheScreenAndEndsWithItsControl) {
    // The empty second step keeps the tutorial running after the forced one, so Panel() is still
    // there for the last checks.
    Use("T", {Step("Tap Menu", "PanelHome/Menu"), Step("", "", false)});
    Mgr().OnGuide("T", 0);
    game->StepSeconds(2);
    engine::GameObject* menu = GuideMgr::FindPath("PanelHome/Menu");
    ASSERT_NE(menu, nullptr);
    auto* canvas = menu->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr) << "the control is lifted above the darkening";
    EXPECT_EQ(canvas->sortingLayerName(), "Guide");
    EXPECT_EQ(canvas->sortingOrder, 3);
    EXPECT_TRUE(Panel()->hind->activeInHierarchy());
    EXPECT_EQ(Panel()->hind->parent(), menu) << "the hand sits on the control";
    EXPECT_FALSE(Panel()->CatcherPressable());
    // Two taps are needed for the proof: the first could be spent on finishing the hint, as on an
    // ordinary step, but the second would then end it.
    TapScreen();
    TapScreen();
    EXPECT_EQ(Active(), "T 0") << "the screen does not end a forced step";
    EXPECT_EQ(Tap(GuideMgr::FindPath("PanelHome/Setting"))->name(), "onScreenClick")
        << "other controls are covered by the catcher";
    EXPECT_EQ(UIManager::GetUI("PanelSetting"), nullptr);
    // The same press has to reach both the guide and the button: the step moves on and PanelMenu
    // opens.
    Tap(menu);
    EXPECT_EQ(Active(), "T 1");
    EXPECT_NE(UIManager::GetUI("PanelMenu"), nullptr) << "the control did its own work too";
    EXPECT_EQ(menu->GetComponent<engine::Canvas>(), nullptr) << "the added layer is gone";
    EXPECT_NE(Panel()->hind->parent(), menu) << "the hand went back to the window";
}

TEST_F(GuideTest, WhileItWaitsForTheGameTheWindowLetsThePlayerPlay) {
    // Step 0 asks the player to do something in the game; step 1 is started by the game afterwards.
    Use("T", {Step("Go and plant something", "", false), Step("Ripe!")});
    Mgr().OnGuide("T", 0);
    // Long enough for the hint to finish typing, so the single tap below ends the step.
    game->StepSeconds(3);
    engine::GameObject* setting = GuideMgr::FindPath("PanelHome/Setting");
    ASSERT_EQ(Tap(setting)->name(), "onScreenClick") << "a step on screen covers the game";
    ASSERT_EQ(Active(), "none");
    ASSERT_NE(Panel(), nullptr) << "the window stays for the steps still to come";
    EXPECT_FALSE(Panel()->tip->activeSelf()) << "the last hint makes way";
    // The same tap that hit the catcher a moment ago now reaches the button, because no step is on
    // screen.
    EXPECT_EQ(Tap(setting), setting);
    EXPECT_NE(UIManager::GetUI("PanelSetting"), nullptr);
    UIManager::CloseUIWindow("PanelSetting");
    game->StepSeconds(1);
    // Stands for the game starting the second step itself; step 0 has toNext false, so nothing
    // else would start it.
    Mgr().OnGuide("T", 1);
    game->StepSeconds(3);
    EXPECT_TRUE(Panel()->tip->activeSelf());
    EXPECT_EQ(Tap(setting)->name(), "onScreenClick") << "the next step covers the game again";
}

TEST_F(GuideTest, TheHintBoxMakesWayForAControlTheRoomViewBringsUnderIt) {
    // The hall's front door sits low at the hall's left end; the step starts with the view at the other end.
    const std::string door = "UIManager/UICamera/GameUI/Rooms/HouseIn/content/EnterOutDoor";
    // Starts the view far from the step's pos of -540, so the position checked below can only come
    // from the step having moved it.
    game::RoomMgr::Inst()->SetCurRoomPos(-2700, 0);
    GuideItem item = Step("Out through the front door", door);
    item.pos = -540;
    Use("T", {item, Step("", "", false)});
    Mgr().OnGuide("T", 0);
    game->StepSeconds(3);
    engine::GameObject* target = GuideMgr::FindPath(door);
    ASSERT_NE(target, nullptr);
    EXPECT_FLOAT_EQ(target->parent()->rect().anchoredPosition.x, -540);
    EXPECT_FALSE(Panel()->tip->rect().WorldRect().Overlaps(target->rect().WorldRect()));
    // Not overlapping is not enough by itself; the tap shows that nothing else covers the door
    // either.
    EXPECT_EQ(Tap(target), target);
    EXPECT_EQ(Active(), "T 1");
}

TEST_F(GuideTest, APathThatAppearsLaterIsHighlightedWhenItExists) {
    const std::string parent = "PanelHome/BottomStrip";
    ASSERT_NE(GuideMgr::FindPath(parent), nullptr);
    GuideItem item = Step("Look", "", false);
    item.guidePathInHierarchy = {parent + "/Late"};
    Use("T", {item});
    Mgr().OnGuide("T", 0);
    // The step runs for ten frames while its path finds nothing, and must keep looking instead of
    // giving up.
    game->Step(10);
    engine::GameObject* late = GuideMgr::FindPath(parent)->CreateChild("Late");
    // Created inactive, so the step has to switch it on as well as lift it, and later has
    // something to undo.
    late->SetActive(false);
    game->Step(2);
    EXPECT_TRUE(late->activeSelf()) << "the step shows what it points at";
    auto* canvas = late->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // A highlighted object gets order 1, below the 3 of a forced control.
    EXPECT_EQ(canvas->sortingOrder, 1);
    game->StepSeconds(1);
    TapScreen();
    EXPECT_FALSE(late->activeSelf()) << "what the step showed is hidden again";
    EXPECT_EQ(late->GetComponent<engine::Canvas>(), nullptr);
}

TEST_F(GuideTest, SkippingLevelPassesItButLeavesTheTutorialUnfinished) {
    // SetUp stored GuideIsComplte as 1, so the 0 expected at the end depends on this call changing
    // the stored value too.
    game::ScriptMain::Inst()->SetIsGuideComplete(false);
    GuideItem shown = Step("Skip me");
    shown.isShowSkip = true;
    shown.guidePathInHierarchy = {"PanelHome/TaskBar"};
    Use("Level", {shown, Step("", "", false)});
    engine::GameObject* bar = GuideMgr::FindPath("PanelHome/TaskBar");
    // Hidden beforehand so that the step is what shows it. After the skip it must stay visible,
    // unlike the object of an ordinary finished step, which is hidden again.
    bar->SetActive(false);
    Mgr().OnGuide("Level", 0);
    game->StepSeconds(1);
    ASSERT_TRUE(bar->activeSelf());
    ASSERT_TRUE(Panel()->skip->activeInHierarchy());
    engine::GameObject* hit = Tap(Panel()->skip.get());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "skip");
    EXPECT_EQ(Active(), "none");
    EXPECT_FALSE(Mgr().isGuiding);
    // Passed and complete are separate: skipping marks "Level" as passed, while the flag for the
    // whole tutorial stays false.
    EXPECT_TRUE(Model()->IsPass("Level"));
    EXPECT_FALSE(game::ScriptMain::Inst()->IsGuideComplete());
    EXPECT_EQ(game::SPrefStore::GetInt(game::PrefKeys::GuideIsComplte, 0), 0);
    EXPECT_TRUE(bar->activeSelf()) << "what the step made visible stays visible";
    EXPECT_EQ(bar->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(UIManager::GetUI<PanelGuide>(), nullptr);
}

TEST_F(GuideTest, FinishingLevelShowsTheTaskBarAndLetsTheRoomsScrollAtOnce) {
    game::ScriptMain::Inst()->SetIsGuideComplete(false);
    game::RoomMgr* rooms = game::RoomMgr::Inst();
    // Scrolling and the task bar are switched off first, so finding them on afterwards is the work
    // of finishing "Level".
    rooms->SetScrollState(false);
    auto* home = UIManager::GetUI<game::PanelHome>();
    home->SetTaskPanelShown(false);
    Use("Level", {Step("Last", "", false)});
    Mgr().OnGuide("Level", 0);
    game->StepSeconds(1);
    TapScreen();
    // No time is stepped here beyond the two frames inside TapScreen, which is what "at once"
    // means in the test's name.
    EXPECT_TRUE(game::ScriptMain::Inst()->IsGuideComplete());
    EXPECT_EQ(game::SPrefStore::GetInt(game::PrefKeys::GuideIsComplte, 0), 1);
    EXPECT_TRUE(GuideMgr::FindPath("PanelHome/TaskBar")->activeSelf());
    for (auto& room : rooms->rooms) {
        // Empty room slots and rooms without a scroll rect are passed over.
        if (room && room->scrollRect) {
            EXPECT_TRUE(room->scrollRect->enabled());
        }
    }
}

// The authored rubbish tutorial: after its first step, each room has its own way to the hall's rubbish.
TEST_F(GuideTest, RubbishContinuesFromTheRoomThePlayerIsIn) {
    // Each pair is the room the player stands in and the step index expected after step 0; from
    // the kitchen, for instance, "Rubbish 0" leads to "Rubbish 2".
    const std::pair<game::Room, int> cases[] = {
        {game::Room::OutDoor, 3}, {game::Room::HouseIn, 4}, {game::Room::kitchen, 2}, {game::Room::Backyard, 1}};
    for (auto [room, next] : cases) {
        SCOPED_TRACE(game::RoomMgr::RoomName(room));
        game::RoomMgr::Inst()->OpenRoom(room);
        game->StepSeconds(1);
        // Starts the tutorial although SetUp marked it passed: an explicit OnGuide is not held
        // back by that mark.
        Mgr().OnGuide("Rubbish", 0);
        game->StepSeconds(4);
        TapScreen();
        EXPECT_EQ(Active(), "Rubbish " + std::to_string(next));
        // Ends the tutorial part-way so that the next room begins again from step 0 with no step
        // left on screen.
        Mgr().Skip();
    }
}

// Every authored step names objects that exist: scene paths in the built scene, window paths in the window
// once it is open.
TEST_F(GuideTest, EveryAuthoredPathNamesARealObject) {
    game::DataManager::GetModle<game::Guide>()->Init();
    for (auto& [id, h] : Model()->guides)
        for (size_t i = 0; i < h.data.items.size(); ++i) {
            const GuideItem& item = h.data.items[i];
            // A copy, so that the force path can be added to the list without changing the model.
            std::vector<std::string> paths = item.guidePathInHierarchy;
            if (!item.forcePathInHierarchy.empty()) paths.push_back(item.forcePathInHierarchy);
            for (const std::string& path : paths) {
                SCOPED_TRACE(id + " " + std::to_string(i) + ": " + path);
                // rfind with position 0 tests for a prefix. Such paths start at the scene root and
                // need no window opened.
                if (path.rfind("UIManager/", 0) == 0) {
                    EXPECT_NE(engine::Scene::Current()->Find(path), nullptr);
                    continue;
                }
                // "PanelHome/Menu" gives "PanelHome". Without a slash, find returns npos and the
                // whole path is taken as the window's name.
                std::string window = path.substr(0, path.find('/'));
                bool opened = false;
                if (!UIManager::GetUI(window)) {
                    ASSERT_NE(UIManager::OpenUIWindow(window), nullptr);
                    // Remembers that the test opened this window, so that one already open, such
                    // as PanelHome, is not closed under the paths that follow.
                    opened = true;
                    game->Step(3);
                }
                // EXPECT and not ASSERT, so one run lists every broken path, each with its
                // tutorial, step index and path from the trace.
                EXPECT_NE(GuideMgr::FindPath(path), nullptr);
                if (opened) UIManager::CloseUIWindow(window, false);
                game->Step();
            }
        }
}

TEST_F(GuideTest, LevelHasTheStepsTheGameWaitsFor) {
    const game::GuideHindle* level = Model()->Get("Level");
    ASSERT_NE(level, nullptr);
    const auto& items = level->data.items;
    // Must be an ASSERT: the indexing below, up to items[17], would be out of range on a shorter
    // list.
    ASSERT_GE(items.size(), 40u);
    // The guest sitting down and the meal ending start steps 2 and 17; the steps before must not chain.
    EXPECT_FALSE(items[1].isToNext);
    EXPECT_FALSE(items[16].isToNext);
    // Nothing follows the last step, so it must not ask for a next one.
    EXPECT_FALSE(items.back().isToNext);
    EXPECT_NE(items[17].forcePathInHierarchy.find("/States/Bill"), std::string::npos);
}

}  // namespace
