// Window manager: reuse of closed windows, second instances, tables, layers, stacks, events and errors.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UITestScene.h"

using namespace game;
using engine::LogCapture;
using engine::LogLevel;
using Status = UIWindowBase::WindowStatus;

namespace {

// Counts its lifecycle calls. OnInit and OnOpen pass on to the base, and the base OnOpen calls
// OnRefresh, so each opening also raises the refresh count.
class PanelCounted : public UIWindowBase {
public:
    int inits = 0, opens = 0, closes = 0, refreshes = 0;
    void OnInit() override {
        UIWindowBase::OnInit();
        ++inits;
    }
    void OnOpen() override {
        UIWindowBase::OnOpen();
        ++opens;
    }
    void OnClose() override { ++closes; }
    void OnRefresh() override { ++refreshes; }
};
// These need no body: the type's name doubles as the window's name in the tables and events, so a
// separate type per layer is enough.
class PanelPop : public UIWindowBase {};
class PanelTop : public UIWindowBase {};
class PanelGame : public UIWindowBase {};
class PanelThrow : public UIWindowBase {
public:
    // Throws before any base work is done, which is the worst case for the manager that calls it.
    void OnInit() override { throw std::runtime_error("boom"); }
};
// Closes only when the test finishes its "animation".
class PanelSlow : public UIWindowBase {
public:
    // The completion step handed over by the manager. Until a test calls it, the window stays in
    // the CloseAnim state.
    UICallBack pending;
    UIWindowBase* pendingUi = nullptr;
    // Keeps the callback instead of calling it, so a test can look at the window halfway through
    // closing.
    void ExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs&) override {
        pending = callBack;
        pendingUi = ui;
    }
};

// Registers one or more windows for each layer the tests use, on top of the scene made by the base
// fixture.
class UIManagerTest : public uitest::UISceneTest {
protected:
    void SetUp() override {
        UISceneTest::SetUp();
        // The 5 comes back as the z of the window's anchored position in the layer test.
        AddWindow<PanelCounted>(UIType::Normal, 5);
        AddWindow<PanelPop>(UIType::PopUp);
        AddWindow<PanelTop>(UIType::Upper);
        AddWindow<PanelGame>(UIType::GameUI);
        AddWindow<PanelThrow>(UIType::Normal);
        AddWindow<PanelSlow>(UIType::Normal);
    }
    // Records every dispatched event as "Window:Event".
    void Listen() {
        // Events are registered by number, 0 to 12, so an event with a higher value would go
        // unrecorded unless this bound is raised. Each listener copies its own e, since the loop
        // variable is gone when events arrive.
        for (int e = 0; e <= 12; ++e)
            UISystemManager::RegisterAllUIEvent(
                static_cast<UIEvent>(e), [this, e](UIWindowBase* ui, const UIArgs&) {
                    events.push_back(ui->name() + ":" + UIEventName(static_cast<UIEvent>(e)));
                });
    }
    // A missing name and a name with an empty list both give 0, because closing the last window of
    // a name can leave its list behind.
    size_t Count(const std::map<std::string, UIManager::WindowList>& table, const std::string& name) {
        auto it = table.find(name);
        return it == table.end() ? 0 : it->second.size();
    }
    // Filled after a call to Listen. Tests clear it between steps so that a comparison covers just
    // the last action.
    std::vector<std::string> events;
};

// Closing moves the window from the shown table to the hidden one, and the next opening takes it
// from there. That is why it ends with one init, two opens and the same pointer.
TEST_F(UIManagerTest, ClosedWindowIsReusedInitOnceOpenedTwice) {
    Listen();
    auto* w = UIManager::OpenUIWindow<PanelCounted>();
    ASSERT_NE(w, nullptr);
    // Building and opening happen in one call, so the init event comes ahead of the two opening
    // events.
    EXPECT_EQ(events, (std::vector<std::string>{"PanelCounted:OnInit", "PanelCounted:OnOpen",
                                                "PanelCounted:OnOpened"}));
    EXPECT_EQ(w->windowStatus, Status::Open);
    EXPECT_TRUE(UIManager::UIIsOpen<PanelCounted>());
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_EQ(w->gameObject()->parent(), Layer("Normal"));

    events.clear();
    UIManager::CloseUIWindow(w, true, nullptr, {});
    // This panel does not hold back its exit animation, so both closing events have arrived by the
    // time the call returns.
    EXPECT_EQ(events, (std::vector<std::string>{"PanelCounted:OnClose", "PanelCounted:OnClosed"}));
    EXPECT_EQ(w->windowStatus, Status::Close);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_EQ(UIManager::GetUI<PanelCounted>(), nullptr);
    EXPECT_EQ(UIManager::GetHideUI<PanelCounted>(), w);
    EXPECT_FALSE(UIManager::UIIsOpen<PanelCounted>());

    auto* again = UIManager::OpenUIWindow<PanelCounted>();
    EXPECT_EQ(again, w);
    EXPECT_EQ(w->inits, 1);
    EXPECT_EQ(w->opens, 2);
    EXPECT_EQ(w->refreshes, 2);  // the base OnOpen refreshes
    EXPECT_EQ(w->closes, 1);
    EXPECT_EQ(Count(UIManager::hideUIs, "PanelCounted"), 0u);
    EXPECT_EQ(Count(UIManager::showUIs, "PanelCounted"), 1u);
}

// A hidden window can be reused, but a shown one cannot, so the second opening builds a new
// instance. Two windows under one name still count as one in ShowUICount.
TEST_F(UIManagerTest, OpeningAShownNameBuildsASecondInstanceAndShowUICountCountsNames) {
    auto* first = UIManager::OpenUIWindow<PanelCounted>();
    auto* second = UIManager::OpenUIWindow<PanelCounted>();
    ASSERT_NE(first, second);
    EXPECT_EQ(UIManager::GetUI<PanelCounted>(), second);
    EXPECT_EQ(UIManager::ShowUICount(), 1);
    UIManager::OpenUIWindow<PanelPop>();
    EXPECT_EQ(UIManager::ShowUICount(), 2);

    // By name the newest goes first.
    UIManager::CloseUIWindow<PanelCounted>();
    EXPECT_EQ(UIManager::GetUI<PanelCounted>(), first);
    // The hidden list now holds the second window. Closing the first puts it behind that one,
    // which makes it the newest hidden entry for the reopening below.
    EXPECT_EQ(UIManager::GetHideUI<PanelCounted>(), second);
    UIManager::CloseUIWindow<PanelCounted>();
    // The name's list is empty now: it no longer counts.
    EXPECT_EQ(Count(UIManager::showUIs, "PanelCounted"), 0u);
    EXPECT_EQ(UIManager::ShowUICount(), 1);
    // Reopening takes the newest hidden one.
    EXPECT_EQ(UIManager::OpenUIWindow<PanelCounted>(), first);
}

// Covers two ways to find nothing: a name that was shown before and is now closed, and a name that
// was never opened. Both are logged without an exception.
TEST_F(UIManagerTest, CloseByNameWithNothingShownLogsAndChangesNothing) {
    auto* w = UIManager::OpenUIWindow<PanelCounted>();
    UIManager::CloseUIWindow(w);
    LogCapture log;
    UIManager::CloseUIWindow("PanelCounted");
    UIManager::CloseUIWindow("PanelNobody");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UIManager is not find -> PanelCounted"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UIManager is not find -> PanelNobody"));
    EXPECT_EQ(w->closes, 1);
    EXPECT_EQ(Count(UIManager::hideUIs, "PanelCounted"), 1u);
    EXPECT_EQ(UIManager::ShowUICount(), 0);
}

// Unlike closing by name, operations on a window pointer throw when the tables do not hold it. The
// two messages tell a name with no matching window from a name that has no list at all.
TEST_F(UIManagerTest, TableMisuseRaisesItsMessageAndLeavesTablesAlone) {
    auto* w = UIManager::OpenUIWindow<PanelCounted>();
    UIManager::CloseUIWindow(w);
    // Closing a window that is not shown: its name has an (empty) list, the window is not in it.
    try {
        UIManager::CloseUIWindow(w);
        // Ends the test at once when nothing was thrown. It does not raise a runtime_error, so the
        // handler below cannot mistake it for the expected one.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "remove ui is not find PanelCounted");
    }
    // The exception must come before any change of state, so the window is still closed and is
    // listed as hidden once, not twice.
    EXPECT_EQ(w->windowStatus, Status::Close);
    EXPECT_EQ(Count(UIManager::hideUIs, "PanelCounted"), 1u);
    // Creating without opening puts the window in the hidden table, so the shown table has no
    // entry for its name.
    auto* pop = UIManager::CreateUIWindow<PanelPop>();
    try {
        UIManager::RemoveUI(pop);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Remove ui is null ->PanelPop");
    }
    EXPECT_THROW(UIManager::RemoveHideUI(nullptr), std::runtime_error);
    EXPECT_TRUE(UIManager::IsExitHindeUI(pop));
    EXPECT_THROW(UIManager::OpenUIWindow("PanelWithoutTemplate"), std::runtime_error);
}

// Normal and PopUp windows are put on a stack when opened, while the Upper and GameUI ones are
// not. The stack order, n1 then n2, decides which window CloseLastUI picks.
TEST_F(UIManagerTest, OnlyStackedLayersAreStackedAndCloseLastUIClosesTheNewest) {
    auto* n1 = UIManager::OpenUIWindow<PanelCounted>();
    auto* n2 = UIManager::OpenUIWindow<PanelCounted>();
    auto* pop = UIManager::OpenUIWindow<PanelPop>();
    UIManager::OpenUIWindow<PanelTop>();
    UIManager::OpenUIWindow<PanelGame>();
    UIStackManager* stacks = UIManager::GetUIStackManager();
    EXPECT_EQ(stacks->normalStack.size(), 2u);
    EXPECT_EQ(stacks->popupStack.size(), 1u);
    EXPECT_TRUE(stacks->fixedStack.empty());
    EXPECT_TRUE(stacks->topBarStack.empty());
    EXPECT_EQ(stacks->GetLastUI(UIType::Normal), n2);
    // An empty stack answers with null, which is what lets CloseLastUI do nothing on an empty
    // layer.
    EXPECT_EQ(stacks->GetLastUI(UIType::TopBar), nullptr);

    UIManager::CloseLastUI(UIType::Normal);
    EXPECT_EQ(n2->windowStatus, Status::Close);
    EXPECT_EQ(stacks->GetLastUI(UIType::Normal), n1);
    UIManager::CloseLastUI(UIType::PopUp);
    EXPECT_EQ(pop->windowStatus, Status::Close);
    UIManager::CloseLastUI(UIType::PopUp);  // empty layer: nothing happens
    EXPECT_TRUE(stacks->popupStack.empty());

    // Layers without a stack are refused with an exception. The text names GameUI for both, and
    // the layer actually asked for is appended at the end.
    for (UIType t : {UIType::GameUI, UIType::Upper}) {
        try {
            UIManager::CloseLastUI(t);
            FAIL() << "no error for " << UITypeName(t);
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("CloseLastUIWindow does not support GameUI -> ") + UITypeName(t));
        }
    }
    // The refused call must leave the window on that layer open.
    EXPECT_EQ(UIManager::GetUI<PanelTop>()->windowStatus, Status::Open);
}

// An exception in OnInit is caught around that one call, so the later steps of building, hiding
// and placing on the layer still take place.
TEST_F(UIManagerTest, OnInitExceptionIsLoggedAndTheWindowStillBuiltHiddenAndPlaced) {
    LogCapture log;
    auto* w = UIManager::CreateUIWindow<PanelThrow>();
    ASSERT_NE(w, nullptr);
    // The window's name and the fixed text are joined without a space.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PanelThrowOnInit Exception: boom"));
    EXPECT_EQ(w->windowStatus, Status::Create);
    EXPECT_TRUE(UIManager::IsExitHindeUI(w));
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_EQ(w->gameObject()->parent(), Layer("Normal"));
    // And it opens like any other window.
    EXPECT_EQ(UIManager::OpenUIWindow<PanelThrow>(), w);
    EXPECT_EQ(w->windowStatus, Status::Open);
}

TEST_F(UIManagerTest, SetLayerStretchesStackedWindowsAndKeepsGameUIPosition) {
    UIManager::OpenUIWindow<PanelPop>();
    auto* w = UIManager::OpenUIWindow<PanelCounted>();
    engine::RectTransform& rt = w->rect();
    // Anchors at 0 and 1 with no size difference make the window follow its layer, so its size
    // comes out as the full 1080 by 1920 canvas.
    EXPECT_EQ(rt.anchorMin, engine::Vec2(0, 0));
    EXPECT_EQ(rt.anchorMax, engine::Vec2(1, 1));
    EXPECT_EQ(rt.sizeDelta, engine::Vec2(0, 0));
    EXPECT_EQ(rt.anchoredPosition, engine::Vec3(0, 0, 5));
    EXPECT_EQ(rt.Size(), engine::Vec2(1080, 1920));

    // A reopened window comes to the top of its layer again.
    auto* other = UIManager::OpenUIWindow<PanelCounted>();
    // The layer has two children here, so index 1 is the last one, which is the top of the layer.
    EXPECT_EQ(Layer("Normal")->child(1), other->gameObject());
    UIManager::CloseUIWindow(w);
    // The other window is still shown, so this call takes w from the hidden table and moves it
    // behind its sibling in the child list, from index 0 to 1.
    UIManager::OpenUIWindow<PanelCounted>();
    EXPECT_EQ(Layer("Normal")->child(1)->GetComponent<UIWindowBase>(), w);

    // Replaces the registered factory with one that gives the object its own position and scale,
    // so that what the layer step keeps can be told from what it overwrites.
    factories["PanelGame"] = [](engine::GameObject* go) {
        auto* g = go->AddComponent<PanelGame>();
        g->UIType = UIType::GameUI;
        go->rect().anchoredPosition = {30, -40, 7};
        go->rect().localScale = {2, 2, 2};
    };
    auto* game = UIManager::OpenUIWindow<PanelGame>();
    EXPECT_EQ(game->gameObject()->parent(), Layer("GameUI"));
    // On this layer x and y survive, while the z of 7 becomes 0 and the scale of 2 goes back to 1.
    EXPECT_EQ(game->rect().anchoredPosition, engine::Vec3(30, -40, 0));
    EXPECT_EQ(game->rect().localScale, engine::Vec3(1, 1, 1));
}

TEST_F(UIManagerTest, CameraSetLookupByKey) {
    UILayerManager* layers = UIManager::GetUILayerManager();
    // The lookup returns a reference to the list's own entry, so addresses are compared, not
    // contents.
    EXPECT_EQ(&layers->GetUICameraDataByKey(""), &layers->UICameraList[0]);
    EXPECT_EQ(&layers->GetUICameraDataByKey("UICamera"), &layers->UICameraList[0]);
    try {
        layers->GetUICameraDataByKey("Other");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "UICameraData not find -> Other");
    }
    EXPECT_EQ(UIManager::GetCamera(), canvas->FindChild("Camera"));
    EXPECT_EQ(UIManager::Find("PopUp"), Layer("PopUp"));
    EXPECT_EQ(UIManager::Find("Nope"), nullptr);
    EXPECT_EQ(UIManager::canvasSize, engine::Vec2(1080, 1920));
    // Done last, since the lookups above need the entry. An empty list has its own message,
    // separate from that of an unknown key.
    layers->UICameraList.clear();
    try {
        layers->GetUICameraDataByKey("");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "UICameraList is null ");
    }
}

// The added set has a key and a root but no camera and none of its six layer parents, which makes
// 1 + 6 = 7 errors. The complete set at index 0 adds none, and every message carries the position
// in the list, here 1.
TEST_F(UIManagerTest, LayerManagerLogsEveryMissingPieceWithKeyAndIndex) {
    UILayerManager* layers = UIManager::GetUILayerManager();
    UICameraData broken;
    broken.m_key = "Second";
    broken.m_root = canvas;
    layers->UICameraList.push_back(broken);
    LogCapture log;
    layers->CheckCameraList();
    EXPECT_EQ(log.Count(LogLevel::Error), 7u);
    EXPECT_TRUE(log.Contains("UILayerManager :Camera is null!  key : Second index : 1"));
    EXPECT_TRUE(log.Contains("UILayerManager :popUpLayerParent is null! key : Second index : 1"));
    EXPECT_FALSE(log.Contains("Root is null"));
}

// The close has two halves. The call itself takes the window out of the shown table and starts the
// animation; the stored callback then runs the caller's callback, sets the final status and sends
// the events.
TEST_F(UIManagerTest, AnimatedCloseRunsCallerCallbackThenCompletesWhenTheAnimationEnds) {
    Listen();
    auto* w = UIManager::OpenUIWindow<PanelSlow>();
    events.clear();
    std::vector<std::string> order;
    UIManager::CloseUIWindow(w, true,
                             [&](UIWindowBase* ui, const UIArgs& objs) {
                                 // The cast needs a std::string, so the argument is passed as one.
                                 // A bare literal would be stored as a character pointer and the
                                 // cast would throw.
                                 order.push_back("caller " + std::any_cast<std::string>(objs.at(0)) + " " +
                                                 std::to_string(static_cast<int>(ui->windowStatus)));
                             },
                             {std::string("x")});
    EXPECT_EQ(w->windowStatus, Status::CloseAnim);
    // The window no longer counts as shown while its animation is still running, even though it is
    // not closed yet.
    EXPECT_EQ(UIManager::GetUI<PanelSlow>(), nullptr);
    EXPECT_TRUE(events.empty());
    // Calling an empty std::function would throw, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(w->pending);
    // Plays the part of the animation's end, with the same window and arguments that a real one
    // would hand back.
    w->pending(w->pendingUi, {std::string("x")});
    EXPECT_EQ(order, (std::vector<std::string>{"caller x 4"}));
    EXPECT_EQ(w->windowStatus, Status::Close);
    EXPECT_EQ(events, (std::vector<std::string>{"PanelSlow:OnClose", "PanelSlow:OnClosed"}));
    EXPECT_TRUE(UIManager::IsExitHindeUI(w));

    // Without animation the caller's callback is not run.
    UIManager::OpenUIWindow<PanelSlow>();
    bool ran = false;
    UIManager::CloseUIWindow(w, false, [&](UIWindowBase*, const UIArgs&) { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(w->windowStatus, Status::Close);
}

// Hiding differs from closing: the window stays in the shown table, so GetUI and ShowUICount still
// see it, and it can be shown again by name without being opened.
TEST_F(UIManagerTest, ShowAndHideKeepTheWindowShownAndOthersFollowUIName) {
    Listen();
    auto* a = UIManager::OpenUIWindow<PanelCounted>();
    auto* b = UIManager::OpenUIWindow<PanelPop>();
    events.clear();
    UIManager::HideOtherUI("PanelCounted");
    EXPECT_EQ(b->windowStatus, Status::Hide);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(a->windowStatus, Status::Open);
    EXPECT_EQ(UIManager::GetUI<PanelPop>(), b);
    EXPECT_EQ(UIManager::ShowUICount(), 2);
    UIManager::ShowUI("PanelPop");
    EXPECT_EQ(b->windowStatus, Status::Open);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    // No entry for PanelCounted appears, so the window named in HideOtherUI was left alone.
    EXPECT_EQ(events, (std::vector<std::string>{"PanelPop:OnHide", "PanelPop:OnShow"}));
}

// A window closed this way is destroyed instead of being kept for reuse, so it must also leave its
// stack. Otherwise CloseLastUI would later pick a pointer to a dead object.
TEST_F(UIManagerTest, CloseAllExceptKeepsTheTwoAndLeavesNoDeadWindowOnAStack) {
    auto* keep = UIManager::OpenUIWindow<PanelCounted>();
    auto* pop = UIManager::OpenUIWindow<PanelPop>();
    auto* top = UIManager::OpenUIWindow<PanelTop>();
    UIManager::CreateUIWindow<PanelGame>();  // hidden windows are not touched
    // The reference turns empty when its object is destroyed, which a raw pointer could not show.
    engine::Ref<UIWindowBase> popRef = pop;
    UIManager::HideUI(top);
    UIManager::CloseAllUIWindowExcept<PanelCounted, PanelTop>(false);
    EXPECT_FALSE(top->gameObject()->activeSelf());  // a kept window keeps its hidden state
    EXPECT_EQ(top->windowStatus, Status::Hide);
    // Destruction is carried out during the engine's step, so the reference is checked after it.
    engine.Step(1 / 60.f);
    EXPECT_FALSE(popRef);
    EXPECT_EQ(UIManager::GetUI<PanelCounted>(), keep);
    EXPECT_EQ(UIManager::GetUI<PanelTop>(), top);
    EXPECT_EQ(UIManager::ShowUICount(), 2);
    EXPECT_NE(UIManager::GetHideUI<PanelGame>(), nullptr);
    EXPECT_EQ(UIManager::GetUIStackManager()->GetLastUI(UIType::PopUp), nullptr);
    UIManager::CloseLastUI(UIType::PopUp);  // must not reach the destroyed window
    EXPECT_EQ(UIManager::GetUIStackManager()->GetLastUI(UIType::Normal), keep);
}

// Covers three ways to remove windows for good: one shown window directly, one hidden window, and
// everything at once.
TEST_F(UIManagerTest, DestroyByDestoryAndForGood) {
    Listen();
    auto* a = UIManager::OpenUIWindow<PanelCounted>();
    engine::Ref<UIWindowBase> ref = a;
    events.clear();
    UIManager::CloseUIWindowByDestory(a);
    EXPECT_TRUE(events.empty());  // no status change, no events
    // Reading the window is still possible at this point, because the object lives until the next
    // engine step.
    EXPECT_EQ(a->windowStatus, Status::Open);
    EXPECT_EQ(a->closes, 0);
    EXPECT_EQ(UIManager::GetUIStackManager()->GetLastUI(UIType::Normal), nullptr);
    engine.Step(1 / 60.f);
    EXPECT_FALSE(ref);

    // Created but not opened, so it sits in the hidden table, where DestotyUI has to find and
    // remove it.
    auto* b = UIManager::CreateUIWindow<PanelPop>();
    UIManager::OpenUIWindow<PanelTop>();
    UIManager::DestotyUI(b, false);
    EXPECT_FALSE(UIManager::IsExitHindeUI(b));
    // Just the last entry is checked, as creating and opening the windows above recorded events
    // too.
    EXPECT_EQ(events.back(), "PanelPop:OnDestroy");
    UIManager::DestoryAllUI(false);
    EXPECT_EQ(UIManager::ShowUICount(), 0);
    // The table itself must be empty, with no names left over, which asks for more than empty
    // lists.
    EXPECT_TRUE(UIManager::hideUIs.empty());
    engine.Step(1 / 60.f);
    EXPECT_EQ(Layer("Upper")->childCount(), 0u);
}

// A throwing listener is logged, and neither the other listeners nor the opening of the window
// suffer from it. A listener for one window name must also stay silent for other windows.
TEST_F(UIManagerTest, DispatchGuardsListenersAndRemovalOfMissingEventsLogs) {
    std::vector<std::string> heard;
    // Kept in variables because removal is given the same callback that was registered.
    UICallBack bad = [](UIWindowBase*, const UIArgs&) { throw std::runtime_error("listener failed"); };
    UICallBack single = [&](UIWindowBase* ui, const UIArgs&) { heard.push_back("single " + ui->name()); };
    UISystemManager::RegisterAllUIEvent(UIEvent::OnOpen, bad);
    UISystemManager::RegisterEvent("PanelPop", UIEvent::OnOpen, single);
    LogCapture log;
    UIManager::OpenUIWindow<PanelPop>();
    UIManager::OpenUIWindow<PanelCounted>();
    // Two windows were opened, but the second has another name, so one entry is expected.
    EXPECT_EQ(heard, (std::vector<std::string>{"single PanelPop"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "disaptch + listener failed"));
    EXPECT_EQ(UIManager::GetUI<PanelPop>()->windowStatus, Status::Open);

    UISystemManager::RemoveAllUIEvent(UIEvent::OnOpen, bad);
    UISystemManager::RemoveEvent("PanelPop", UIEvent::OnOpen, single);
    heard.clear();
    // Without this the error from the first opening would still be found by the check below.
    log.Clear();
    UIManager::CloseUIWindow<PanelPop>();
    UIManager::OpenUIWindow<PanelPop>();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(log.Contains("disaptch"));

    // Nothing was registered for either of these events, so each removal is reported in the log,
    // as is a dispatch without a window.
    UISystemManager::RemoveAllUIEvent(UIEvent::OnRefresh, bad);
    UISystemManager::RemoveEvent("PanelPop", UIEvent::OnHide, single);
    UISystemManager::Dispatch(nullptr, UIEvent::OnOpen);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RemoveAllUIEvent don't exits: OnRefresh"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RemoveEvent 不存在的事件！ UIName PanelPop UIEvent OnHide"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ui dispatch is null"));
}

// The root is looked up by name, so renaming the existing one makes the search fail. Reset has to
// come first, or Init would have nothing left to do.
TEST_F(UIManagerTest, InitCreatesABareRootWhenTheSceneHasNone) {
    UIManager::Reset();
    root->setName("OldRoot");
    UIManager::Init();
    engine::GameObject* made = UIManager::GetUIManagerGo();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, root);
    EXPECT_EQ(made->name(), "UIManager");
    // The new root carries the manager together with its layer and stack components, which the two
    // getters below reach.
    EXPECT_NE(made->GetComponent<UIManager>(), nullptr);
    EXPECT_NE(UIManager::GetUILayerManager(), nullptr);
    EXPECT_NE(UIManager::GetUIStackManager(), nullptr);
}

// The object is found through objsList and then stored under the requested name. Title alone was
// asked for, so the cache holds one entry although the list has two.
TEST(UIBaseTest, GetObjectLooksUpObjsListByNameAndCaches) {
    engine::Engine eng;
    engine::GameObject* go = eng.scene().CreateObject("PanelX");
    auto* ui = go->AddComponent<UIBase>();
    engine::GameObject* close = go->CreateChild("Close");
    engine::GameObject* title = go->CreateChild("Title");
    ui->objsList = {close, title};
    EXPECT_EQ(ui->GetObject("Title"), title);
    EXPECT_EQ(ui->objects.size(), 1u);
    title->setName("Renamed");  // the cache keeps the first answer
    EXPECT_EQ(ui->GetObject("Title"), title);
    try {
        ui->GetObject("Missing");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "get object is not find -> please add to objList <color=red>Missing</color>");
    }
}

// Five failing calls produce three errors. The missing Button on Title is logged by GetButton, and
// the listener call then meets the cached null; Image is logged once, and the second ScrollRect
// call is answered from the cache.
TEST(UIBaseTest, TypedLookupsCacheTheirAnswerAndLogAMissingComponentOnce) {
    engine::Engine eng;
    engine::GameObject* go = eng.scene().CreateObject("PanelX");
    auto* ui = go->AddComponent<UIBase>();
    engine::GameObject* close = go->CreateChild("Close");
    auto* button = close->AddComponent<engine::Button>();
    engine::GameObject* title = go->CreateChild("Title");
    title->AddComponent<engine::Text>();
    engine::GameObject* music = go->CreateChild("ToggleMusic");
    auto* toggle = music->AddComponent<engine::Toggle>();
    ui->objsList = {close, title, music};

    int clicks = 0;
    // The returned id is the handle for removal, so the second click must leave the count at 1.
    int id = ui->AddOnClickListener("Close", [&] { ++clicks; });
    button->Click();
    EXPECT_EQ(clicks, 1);
    ui->RemoveOnClickListener("Close", id);
    button->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui->GetButton("Close"), button);
    EXPECT_EQ(ui->GetText("Title"), title->GetComponent<engine::Text>());

    std::vector<bool> values;
    // A callback that takes a bool selects the toggle form of the same method, which passes on the
    // new state.
    int toggleId = ui->AddOnClickListener("ToggleMusic", [&](bool on) { values.push_back(on); });
    toggle->setIsOn(true);
    ui->RemoveOnClickListener("ToggleMusic", toggleId);
    toggle->setIsOn(false);
    EXPECT_EQ(values, (std::vector<bool>{true}));
    EXPECT_EQ(ui->GetToogle("ToggleMusic"), toggle);

    LogCapture log;
    EXPECT_EQ(ui->GetButton("Title"), nullptr);
    // 0 is returned when there is no button to listen to.
    EXPECT_EQ(ui->AddOnClickListener("Title", [] {}), 0);
    EXPECT_EQ(ui->GetImage("Close"), nullptr);
    EXPECT_EQ(ui->GetScrollRect("Title"), nullptr);
    EXPECT_EQ(ui->GetScrollRect("Title"), nullptr);  // cached: logged once
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "get compoment is not find -> Title ScrollRect"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "get compoment is not find -> Title Button"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "get compoment is not find -> Close Image"));
    // The entry exists although its value is null. That entry is what stops the search and the log
    // from being repeated.
    EXPECT_EQ(ui->buttons.count("Title"), 1u);
}

}  // namespace
