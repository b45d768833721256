// Application states: entering and leaving, guarded hooks, and a state's window bookkeeping through a fake
// window manager.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "game/core/ApplicationManager.h"
#include "game/core/ApplicationStatusManager.h"

using namespace game;
using engine::LogLevel;

namespace {

// Exercises application states at two levels. The first fixture enters Menu and Play through the
// static ApplicationStatusManager and compares the hook calls they append to this list, whose
// order is the main evidence. The second uses a Play object directly, without entering it, and
// gives it a fake window service that logs requests and keeps the windows in a real scene. The
// manager and the service pointer are both static, so each fixture clears its own in TearDown.
std::vector<std::string> g_calls;

class Menu : public IApplicationStatus {
public:
    bool throwOnExit = false;
    void OnCreate() override { g_calls.push_back("Menu.OnCreate"); }
    // The first argument, if there is one, must hold a std::string, or the any_cast throws. An
    // argument of "first" gives "Menu.OnEnter:first" and an empty list gives "Menu.OnEnter".
    void OnEnterStatus(const Args& args) override {
        g_calls.push_back("Menu.OnEnter" +
                          (args.empty() ? std::string() : ":" + std::any_cast<std::string>(args[0])));
    }
    void OnExitStatus() override {
        g_calls.push_back("Menu.OnExit");
        // Thrown after the call is recorded, so a failing exit still shows in g_calls.
        if (throwOnExit) throw std::runtime_error("exit failed");
    }
    void OnUpdate() override { g_calls.push_back("Menu.OnUpdate"); }
};

class Play : public IApplicationStatus {
public:
    void OnCreate() override { g_calls.push_back("Play.OnCreate"); }
    void OnEnterStatus(const Args&) override { g_calls.push_back("Play.OnEnter"); }
    void OnExitStatus() override { g_calls.push_back("Play.OnExit"); }
};

class StatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationStatusManager::Reset();
        g_calls.clear();
    }
    void TearDown() override { ApplicationStatusManager::Reset(); }
};

TEST_F(StatusTest, EnteringExitsTheOldStateEntersTheNewAndTellsTheListener) {
    std::vector<IApplicationStatus*> changes;
    ApplicationStatusManager::OnStatusChangeCallBack = [&](IApplicationStatus* s) { changes.push_back(s); };
    ApplicationStatusManager::EnterStatus<Menu>({std::string("first")});
    ApplicationStatusManager::EnterStatus<Menu>();  // already current: ignored
    ApplicationStatusManager::EnterStatus<Play>();
    ApplicationStatusManager::EnterStatus("Menu");  // reused, not created again
    ApplicationStatusManager::ForceEnterStatus<Menu>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Menu.OnCreate", "Menu.OnEnter:first", "Menu.OnExit",
                                                 "Play.OnCreate", "Play.OnEnter", "Play.OnExit",
                                                 "Menu.OnEnter", "Menu.OnExit", "Menu.OnEnter"}));
    // Four changes from five calls: Menu, Play, Menu again and the forced re-entry. The ignored
    // second call does not reach the listener.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[1], ApplicationStatusManager::GetStatus("Play"));
    EXPECT_EQ(ApplicationStatusManager::curAppStatusName, "Menu");
    EXPECT_EQ(ApplicationStatusManager::curAppStatus, ApplicationStatusManager::GetStatus("Menu"));
}

TEST_F(StatusTest, FailuresInExitAndInTheListenerAreLoggedAndEnteringGoesOn) {
    engine::LogCapture log;
    ApplicationStatusManager::EnterStatus<Menu>();
    static_cast<Menu*>(ApplicationStatusManager::curAppStatus)->throwOnExit = true;
    ApplicationStatusManager::OnStatusChangeCallBack = [](IApplicationStatus*) {
        throw std::runtime_error("listener failed");
    };
    ApplicationStatusManager::EnterStatus<Play>();
    EXPECT_EQ(ApplicationStatusManager::curAppStatusName, "Play");
    EXPECT_EQ(g_calls.back(), "Play.OnEnter");
    // The name in the text is Play, the state being entered, although Menu's exit failed; the
    // exception text follows it without a separator.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ExistStatus error Playexit failed"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnStatusChangeCallBack error listener failed"));
}

TEST_F(StatusTest, AnUnknownStateNameThrowsAndLeavesTheCurrentOneAlone) {
    ApplicationStatusManager::EnterStatus<Menu>();
    g_calls.clear();
    EXPECT_THROW(ApplicationStatusManager::EnterStatus("Nowhere"), std::runtime_error);
    EXPECT_TRUE(g_calls.empty());  // Menu was not exited
    EXPECT_EQ(ApplicationStatusManager::curAppStatusName, "Menu");
}

TEST_F(StatusTest, TheCurrentStateUpdatesThroughThePerFrameChain) {
    // The fixture resets only the status manager, so hooks that other tests left in this static
    // chain are removed here.
    ApplicationManager::s_Update.Clear();
    ApplicationStatusManager::Init();
    // A second Init must not add a second hook; if it did, the Invoke after entering Menu would
    // record Menu.OnUpdate twice.
    ApplicationStatusManager::Init();
    ApplicationManager::s_Update.Invoke();  // nothing current yet
    ApplicationStatusManager::EnterStatus<Menu>();
    g_calls.clear();
    ApplicationManager::s_Update.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Menu.OnUpdate"}));
    ApplicationStatusManager::Reset();
    ApplicationManager::s_Update.Invoke();
    EXPECT_EQ(g_calls.size(), 1u);
}

// Window stand-ins: the real window base comes with the window manager.
class FakeWindow : public engine::Behaviour {
public:
    bool open = false;
};
class PanelShop : public FakeWindow {};
// Derives from PanelShop so that a check by exact type can be told from one by base type.
class PanelShopSale : public PanelShop {};

// Opens and closes like the window manager: one instance per name, reused.
class FakeUIService : public IStatusUIService {
public:
    explicit FakeUIService(engine::Scene& scene) : scene_(scene) {}
    std::vector<std::string> calls;

    engine::Behaviour* OpenUI(const std::string& name) override {
        calls.push_back("open " + name);
        FakeWindow* w = Find(name);
        w->open = true;
        return w;
    }
    engine::Behaviour* CreateUI(const std::string& name) override {
        calls.push_back("create " + name);
        return Find(name);
    }
    void CloseUI(engine::Behaviour* window, bool isPlayAnim) override {
        calls.push_back("close " + window->gameObject()->name() + (isPlayAnim ? " anim" : ""));
        static_cast<FakeWindow*>(window)->open = false;
    }
    bool IsOpen(const engine::Behaviour* window) const override {
        return static_cast<const FakeWindow*>(window)->open;
    }

private:
    // The scene is the store: a name that is already there returns its existing window, and a new
    // name creates one. The two shop names get their own classes because the typed calls ask for
    // those types; other names need only the base. Everything made here is a FakeWindow, which the
    // casts in CloseUI and IsOpen rely on.
    FakeWindow* Find(const std::string& name) {
        if (engine::GameObject* g = scene_.Find(name)) return g->GetComponent<FakeWindow>();
        engine::GameObject* g = scene_.CreateObject(name);
        if (name == "PanelShop") return g->AddComponent<PanelShop>();
        if (name == "PanelShopSale") return g->AddComponent<PanelShopSale>();
        return g->AddComponent<FakeWindow>();
    }
    engine::Scene& scene_;
};

class StatusUITest : public ::testing::Test {
protected:
    void SetUp() override { IApplicationStatus::SetUIService(&ui); }
    void TearDown() override { IApplicationStatus::SetUIService(nullptr); }
    // Declaration order matters: ui takes the scene from engine while it is constructed, and is
    // destroyed before it.
    engine::Engine engine;
    FakeUIService ui{engine.scene()};
    Play status;
};

TEST_F(StatusUITest, OpenedWindowsAreListedOnceInOpeningOrder) {
    engine::Behaviour* home = status.OpenUI("PanelHome");
    PanelShop* shop = status.OpenUI<PanelShop>();
    ASSERT_NE(shop, nullptr);
    status.OpenUI("PanelHome");  // opened again: still listed once
    EXPECT_EQ(status.GetUICount(), 2u);
    // Reopening PanelHome did not move it to the top: the list keeps the place of the first
    // opening, so it reads PanelHome, PanelShop.
    EXPECT_EQ(status.GetTopUIWindow(), shop);
    EXPECT_EQ(status.GetUI("PanelHome"), home);
    EXPECT_EQ(status.GetUI("PanelMenu"), nullptr);
    EXPECT_EQ(status.GetUI<PanelShop>(), shop);
    // CreateUI lists the window too, although it stays hidden.
    PanelShopSale* sale = status.CreateUI<PanelShopSale>();
    EXPECT_EQ(status.GetUI("PanelShopSale"), sale);
    EXPECT_EQ(status.GetUICount(), 3u);
}

TEST_F(StatusUITest, IsOpenUIWantsExactlyThatTypeOpenOrOpening) {
    status.CreateUI<PanelShopSale>();  // derives from PanelShop, built but hidden
    // PanelShop has no window of its own yet, and the sale panel is listed but not open, so both
    // checks are false.
    EXPECT_FALSE(status.IsOpenUI<PanelShop>());
    EXPECT_FALSE(status.IsOpenUI<PanelShopSale>());
    status.OpenUI<PanelShopSale>();
    EXPECT_TRUE(status.IsOpenUI<PanelShopSale>());
    EXPECT_FALSE(status.IsOpenUI<PanelShop>());  // a subclass is not "exactly"
    status.OpenUI<PanelShop>();
    EXPECT_TRUE(status.IsOpenUI<PanelShop>());
}

TEST_F(StatusUITest, ClosingGoesThroughTheWindowManagerOnlyForWindowsThisStateOpened) {
    engine::Behaviour* home = status.OpenUI("PanelHome");
    status.OpenUI<PanelShop>();
    Menu other;
    engine::LogCapture log;
    other.CloseUI(home, true);  // not opened by `other`
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UI window not open from status :PanelHome"));
    other.CloseUI<PanelShop>(true);  // by type, not opened by `other` either
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UI window not open from status :PanelShop"));
    // The last request is still the opening, so neither refused close reached the window manager.
    EXPECT_EQ(ui.calls.back(), "open PanelShop");

    status.CloseUI<PanelShop>(false);
    EXPECT_EQ(ui.calls.back(), "close PanelShop");
    EXPECT_EQ(status.GetUICount(), 1u);
    status.OpenUI("PanelTip");
    status.CloseAllUI(true);
    EXPECT_EQ(status.GetUICount(), 0u);
    // PanelShop is already closed, so the list holds PanelHome and PanelTip, and these last two
    // calls show them closed in opening order.
    EXPECT_EQ(std::vector<std::string>(ui.calls.end() - 2, ui.calls.end()),
              (std::vector<std::string>{"close PanelHome anim", "close PanelTip anim"}));
}

TEST_F(StatusUITest, DestroyedWindowsDropOutOfTheList) {
    engine::Behaviour* home = status.OpenUI("PanelHome");
    status.OpenUI("PanelTip");
    engine::Scene::Destroy(home->gameObject());
    // The step completes the destruction. No CloseUI call is involved; the state finds out by
    // itself that the window is gone.
    engine.Step(1 / 60.f);
    EXPECT_EQ(status.GetUICount(), 1u);
    EXPECT_EQ(status.GetUI("PanelHome"), nullptr);
}

}  // namespace
