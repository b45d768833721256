// Input events: keys, the dispatcher and its guarded hook, registration records, long press and drag.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "game/ui/DragAcceptor.h"
#include "game/ui/HeapObjectPool.h"
#include "game/ui/InputButtonClickRegisterInfo.h"
#include "game/ui/InputManager.h"
#include "game/ui/InputUILongPressEvent.h"
#include "game/ui/InputUIOnBeginDragEvent.h"
#include "game/ui/InputUIOnClickEvent.h"
#include "game/ui/InputUIOnDragEvent.h"
#include "game/ui/InputUIOnEndDragEvent.h"
#include "game/ui/InputUIOnMouseEvent.h"
#include "game/ui/InputUIOnScrollEvent.h"
#include "game/ui/LongPressAcceptor.h"
#include "game/ui/TimerEvent.h"

using namespace game;
using engine::LogLevel;

namespace {

// Follows input events from the key text they build to the listeners that hear them, and checks
// the components that turn pointer input into press and drag callbacks. The dispatcher finds
// listeners by the exact key, so the key test pins the format that the dispatcher tests then spell
// out by hand. The dispatcher, the button binding and the object pools are static and outlive a
// test, so tests clear the ones they depend on. Failures inside callbacks are expected to end up
// in the log, which LogCapture records.
TEST(InputEventKeyTest, KeysAreWindowComponentPramAndTheTypeWord) {
    InputUIOnClickEvent click("PanelHome", "Btn_Shop");
    InputUIOnClickEvent clickWithPram("PanelHome", "Btn_Shop", "3");
    InputUIOnScrollEvent scroll("PanelMenu", "List", {0, 5});
    InputUIOnMouseEvent down("PanelHome", "Btn", true), up("PanelHome", "Btn", false);
    InputUILongPressEvent longPress("PanelStaff", "Head", InputUIEventType::LongPress);
    InputUIOnBeginDragEvent begin("PanelMaze", "Pad");
    InputUIOnDragEvent drag("PanelMaze", "Pad", {1, 2}, {3, 4});
    InputUIOnEndDragEvent end("PanelMaze", "Pad");
    // A missing pram leaves its place empty, hence the two dots in "PanelHome.Btn_Shop..Click":
    // every key keeps its four fields. For the mouse event the bool picks PressDown or PressUp.
    struct Case {
        IInputEventBase* event;
        const char* key;
    } cases[] = {
        {&click, "PanelHome.Btn_Shop..Click"}, {&clickWithPram, "PanelHome.Btn_Shop.3.Click"},
        {&scroll, "PanelMenu.List..Scroll"},   {&down, "PanelHome.Btn..PressDown"},
        {&up, "PanelHome.Btn..PressUp"},       {&longPress, "PanelStaff.Head..LongPress"},
        {&begin, "PanelMaze.Pad..BeginDrag"},  {&drag, "PanelMaze.Pad..Drag"},
        {&end, "PanelMaze.Pad..EndDrag"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.event->EventKey(), c.key);
        EXPECT_NE(c.event->Serialize().find(c.key), std::string::npos);
    }
    // The key is rebuilt after a reset.
    click.Reset();
    // The loop above has already asked this event for its key, so a key kept across Reset would
    // show up here as the old text.
    click.name = "PanelShop";
    click.componmentName = "Btn_Buy";
    EXPECT_EQ(click.EventKey(), "PanelShop.Btn_Buy..Click");
    EXPECT_EQ(InputUIEventBase::GetEventKey("W", "C", InputUIEventType::Drag), "W.C..Drag");
}

// Listeners and bindings in these tests capture locals by reference. Clearing afterwards keeps
// later code from calling into a finished test, and clearing beforehand removes what other tests
// registered.
class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { InputManager::UIDispatcher().Clear(); }
    void TearDown() override {
        InputManager::UIDispatcher().Clear();
        InputButtonClickRegisterInfo::Binding() = {};
    }
};

TEST_F(DispatcherTest, ListenersHearTheirKeyAndAFailingAllEventsHookIsLogged) {
    InputUIEventDispatcher& d = InputManager::UIDispatcher();
    std::vector<std::string> heard;
    d.AddListener("PanelHome.Btn_Shop..Click", [&](IInputEventBase&) { heard.push_back("a"); });
    // The returned id is kept because removal names one listener among several on the same key.
    int b = d.AddListener("PanelHome.Btn_Shop..Click", [&](IInputEventBase&) { heard.push_back("b"); });
    // Placed after the two recording listeners, so the test shows that its exception is logged and
    // does not escape from Dispatch.
    d.AddListener("PanelHome.Btn_Shop..Click",
                  [](IInputEventBase&) { throw std::runtime_error("listener"); });
    d.AddListener("PanelHome.Other..Click", [&](IInputEventBase&) { heard.push_back("other"); });
    // Gets the event's type name rather than its key and runs before the listeners. It throws
    // every time, and the expected list still has "a" and "b" after it, so a broken hook must not
    // silence the listeners.
    d.onAllEventDispatch = [&](const std::string& name, IInputEventBase&) {
        heard.push_back("all:" + name);
        throw std::runtime_error("hook");
    };
    engine::LogCapture log;
    InputUIOnClickEvent click("PanelHome", "Btn_Shop");
    d.Dispatch(click);
    // The second dispatch must reach "a" but no longer "b".
    d.RemoveListener("PanelHome.Btn_Shop..Click", b);
    d.Dispatch(click);
    EXPECT_EQ(heard, (std::vector<std::string>{"all:InputUIOnClickEvent", "a", "b", "all:InputUIOnClickEvent",
                                               "a"}));
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "AllEventDispatch name: InputUIOnClickEvent key: PanelHome.Btn_Shop..Click Exception:hook"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "listener"));
}

TEST_F(DispatcherTest, RegisterRecordsAddAndRemoveTheListenerAndTheButtonActionTogether) {
    struct Button {
        std::vector<std::pair<int, std::function<void()>>> actions;
        int next = 1;
    } button;
    engine::Engine engine;
    engine::GameObject* go = engine.scene().CreateObject("Btn_Shop");
    // Plays the part of a real button: add hands out an id and remove must be given the same one.
    // The id is stored before next is raised, so the first action gets 1.
    InputButtonClickRegisterInfo::Binding().add = [&](engine::GameObject& g, std::function<void()> a) {
        EXPECT_EQ(&g, go);
        button.actions.emplace_back(button.next, std::move(a));
        return button.next++;
    };
    InputButtonClickRegisterInfo::Binding().remove = [&](engine::GameObject&, int id) {
        std::erase_if(button.actions, [&](auto& p) { return p.first == id; });
    };

    std::unique_ptr<InputButtonClickRegisterInfo> info = HeapObjectPool<InputButtonClickRegisterInfo>::Pop();
    int heard = 0, clicked = 0;
    info->eventKey = "PanelHome.Btn_Shop..Click";
    info->callBack = [&](IInputEventBase&) { ++heard; };
    info->m_button = go;
    info->m_OnClick = [&] { ++clicked; };
    info->AddListener();
    info->AddListener();  // once only
    ASSERT_EQ(button.actions.size(), 1u);
    // Pressing the button and dispatching the event are separate routes. One call of each leaves
    // both counters at 1, so neither route may set off the other.
    button.actions[0].second();
    InputUIOnClickEvent click("PanelHome", "Btn_Shop");
    InputManager::Dispatch(click);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(heard, 1);

    // Back to the pool: both registrations go.
    HeapObjectPool<InputButtonClickRegisterInfo>::Push(std::move(info));
    EXPECT_TRUE(button.actions.empty());
    EXPECT_EQ(InputManager::UIDispatcher().ListenerCount("PanelHome.Btn_Shop..Click"), 0u);
    // A pooled record can be handed out again, so the key and the button must be blank or the next
    // user would inherit them.
    auto again = HeapObjectPool<InputButtonClickRegisterInfo>::Pop();
    EXPECT_TRUE(again->eventKey.empty());
    EXPECT_FALSE(again->m_button);
    HeapObjectPool<InputButtonClickRegisterInfo>::Clear();
}

TEST(HeapObjectPoolTest, PopReusesPushedObjectsAndRunsTheHooks) {
    // The pool is static, so it is emptied first to make the exact counts below hold whatever ran
    // before.
    HeapObjectPool<TimerEvent>::Clear();
    auto e = HeapObjectPool<TimerEvent>::Pop();  // new: OnInit then OnPup
    e->m_timerName = "used";
    e->m_repeatCount = 3;
    e->m_timer = 1.5f;
    e->m_callBack = [] {};
    // Kept to recognise the object after its ownership has moved into the pool. Reading through it
    // stays valid because the pool holds on to the object.
    TimerEvent* raw = e.get();
    HeapObjectPool<TimerEvent>::Push(std::move(e));
    // Push sets the stop flag and Pop clears it again, so a timer lying in the pool counts as
    // stopped.
    EXPECT_TRUE(raw->m_isStop);
    EXPECT_EQ(HeapObjectPool<TimerEvent>::GetCount(), 1u);
    auto back = HeapObjectPool<TimerEvent>::Pop();
    EXPECT_EQ(back.get(), raw);
    EXPECT_EQ(HeapObjectPool<TimerEvent>::GetCount(), 0u);
    EXPECT_FALSE(back->m_isStop);
    // Each field set above must be back at its default, or a reused timer would start with the old
    // count, time and callback.
    EXPECT_EQ(back->m_timerName, "");
    EXPECT_EQ(back->m_repeatCount, 0);
    EXPECT_EQ(back->m_timer, 0);
    EXPECT_FALSE(back->m_callBack);
}

// Records the name of every report in order, so a test can compare the whole sequence and notice
// extra reports as well as missing ones.
class LongPressTest : public ::testing::Test {
protected:
    void SetUp() override {
        acceptor = engine.scene().CreateObject("Head")->AddComponent<LongPressAcceptor>();
        acceptor->OnLongPress = [this](InputUIEventType t) { reports.push_back(InputUIEventTypeName(t)); };
    }
    engine::Engine engine;
    LongPressAcceptor* acceptor = nullptr;
    engine::PointerEventData pointer;
    std::vector<std::string> reports;
};

TEST_F(LongPressTest, HeldExactlyTheTimeIsNotYetALongPressTheNextFrameIsAndOnlyOnce) {
    acceptor->OnPointerDown(pointer);
    // 0.25 is exact in binary, so four ticks add up to exactly 1 with no rounding. The default
    // hold time must be exceeded, not just reached.
    for (int i = 0; i < 4; ++i) acceptor->Tick(0.25f);  // exactly 1 s
    EXPECT_EQ(reports, (std::vector<std::string>{"PressDown"}));
    // The first of these ticks brings the timer to 1.25 and triggers the report; the two after it
    // must add nothing while the press is still held.
    acceptor->Tick(0.25f);
    acceptor->Tick(0.25f);
    acceptor->Tick(0.25f);
    EXPECT_EQ(reports, (std::vector<std::string>{"PressDown", "LongPress"}));
}

TEST_F(LongPressTest, ReleaseReportsPressUpAndReArms) {
    acceptor->LongPressTime = 0.5f;
    acceptor->OnPointerDown(pointer);
    acceptor->Tick(0.75f);
    acceptor->OnPointerUp(pointer);
    EXPECT_FALSE(acceptor->isPress);
    EXPECT_FALSE(acceptor->isDispatch);
    // A timer left at 0.75 could turn the short press below into a long one.
    EXPECT_EQ(acceptor->m_Timer, 0);
    acceptor->Tick(1);  // not pressed: nothing
    acceptor->OnPointerDown(pointer);
    // 0.25 stays under the 0.5 limit, so this press yields PressDown and PressUp with no LongPress
    // between them.
    acceptor->Tick(0.25f);
    acceptor->OnPointerUp(pointer);  // a short press
    acceptor->OnPointerDown(pointer);
    acceptor->Tick(0.75f);
    EXPECT_EQ(reports, (std::vector<std::string>{"PressDown", "LongPress", "PressUp", "PressDown", "PressUp",
                                                 "PressDown", "LongPress"}));
}

TEST_F(LongPressTest, FrameTimeDrivesItAndDisablingForgetsThePress) {
    acceptor->OnPointerDown(pointer);
    // Here the engine's frames drive the timer: 0.3, 0.6 and 0.9 stay under one second, and the
    // fourth step reaches 1.2.
    engine.Step(0.3f);
    engine.Step(0.3f);
    engine.Step(0.3f);
    EXPECT_EQ(reports.back(), "PressDown");
    engine.Step(0.3f);
    EXPECT_EQ(reports.back(), "LongPress");
    // Switched off while still held, with no pointer-up. Switching it on again must not resume the
    // old press.
    acceptor->gameObject()->SetActive(false);
    acceptor->gameObject()->SetActive(true);
    EXPECT_FALSE(acceptor->isPress);
    EXPECT_FALSE(acceptor->isDispatch);
}

TEST(DragAcceptorTest, ForwardsTheThreeNotificationsWhenSet) {
    engine::Engine engine;
    auto* drag = engine.scene().CreateObject("Pad")->AddComponent<DragAcceptor>();
    engine::PointerEventData data;
    data.position = {10, 20};
    drag->OnBeginDrag(data);  // nothing set yet: nothing happens
    std::vector<std::string> seen;
    drag->m_OnBeginDrag = [&](engine::PointerEventData& d) {
        // Writing out the position shows that the caller's event data reaches the callback.
        seen.push_back("begin " + std::to_string(int(d.position.x)));
    };
    drag->m_OnDrag = [&](engine::PointerEventData&) { seen.push_back("drag"); };
    // Throws instead of recording, so "end" is absent from the expected list. The exception must
    // be logged and must not reach the caller.
    drag->m_OnEndDrag = [&](engine::PointerEventData&) { throw std::runtime_error("end failed"); };
    engine::LogCapture log;
    drag->OnBeginDrag(data);
    drag->OnDrag(data);
    drag->OnEndDrag(data);
    EXPECT_EQ(seen, (std::vector<std::string>{"begin 10", "drag"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "end failed"));
}

}  // namespace
