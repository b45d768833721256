// Windows and the UI root built from their JSON: template fields, camera sets, the pool manager and start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationManager.h"
#include "game/core/IApplicationStatus.h"
#include "game/ui/PanelDebug.h"
#include "game/ui/PoolManager.h"
#include "game/ui/ResPath.h"
#include "game/ui/UILayerManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIStackManager.h"
#include "game/ui/UIStatusService.h"
#include "game/ui/UISystemManager.h"

using namespace game;

namespace {

// Counts its inits, so a test can tell a reused window from a newly built one.
class PanelTpl : public UIWindowBase {
public:
    int inits = 0;
    void OnInit() override {
        UIWindowBase::OnInit();
        ++inits;
    }
};
// Makes the type known by name, which the "type" entry of the window's JSON needs in order to
// create the component.
LK_REGISTER_COMPONENT(PanelTpl);

// The smallest root the manager can work with. The camera set refers to objects by full path from
// the scene root, so every path must match the names in the children part below, and a renamed
// layer has to be changed in both places.
const char* kScene = R"({"roots": [
  {"name": "UIManager", "components": [
     {"type": "UIManager"},
     {"type": "UILayerManager", "UICameraList": [
        {"m_key": "UICamera", "m_root": "/UIManager/UICamera", "m_camera": "/UIManager/UICamera",
         "m_GameUILayerParent": "/UIManager/UICamera/GameUI", "m_FixedLayerParent": "/UIManager/UICamera/Fixed",
         "m_NormalLayerParent": "/UIManager/UICamera/Normal", "m_TopbarLayerParent": "/UIManager/UICamera/TopBar",
         "m_UpperParent": "/UIManager/UICamera/Upper", "m_PopUpLayerParent": "/UIManager/UICamera/PopUp"}]},
     {"type": "UIStackManager"}],
   "children": [
     {"name": "UICamera", "rect": {"size": [1080, 1920]}, "children": [
        {"name": "GameUI", "rect": {"stretch": true}}, {"name": "Fixed", "rect": {"stretch": true}},
        {"name": "Normal", "rect": {"stretch": true}}, {"name": "TopBar", "rect": {"stretch": true}},
        {"name": "Upper", "rect": {"stretch": true}}, {"name": "PopUp", "rect": {"stretch": true}}]}]}
]})";

// Paths in objsList start at the window itself. A nested object is later asked for by its last
// name, so "Body/Title" is found as "Title".
const char* kWindow = R"({"name": "PanelTpl", "components": [
    {"type": "PanelTpl", "UIType": "PopUp", "posZ": 3, "cameraKey": "UICamera", "objsList": ["Close", "Body/Title"]}],
  "children": [{"name": "Close"}, {"name": "Body", "children": [{"name": "Title"}]}]})";

// Runs against a temporary content folder, so windows pass through the real path table and
// template loading.
class UITemplateTest : public ::testing::Test {
protected:
    // The order matters: the files are written first, then the root is switched, then
    // ResPath::Init loads the table from that root. The managers are cleared before the scene is
    // built, so none of them keeps objects of an earlier engine.
    void SetUp() override {
        // The resource root is shared by the whole process, so it is remembered here and put back
        // in TearDown.
        oldRoot = engine::Resources::Root();
        dir = std::filesystem::temp_directory_path() /
              ("lk_ui_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An earlier run that was cut short may have left this folder behind. Its name holds the
        // test's name, so different tests do not share one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "templates");
        // Each line holds a window name, a tab and a path without the .json ending.
        std::ofstream(dir / "TemplatePath")
            << "PanelTpl\ttemplates/PanelTpl\nPanelDebug\ttemplates/PanelDebug\n";
        std::filesystem::copy_file(std::filesystem::path(LK_SOURCE_DIR) / "content/templates/PanelDebug.json",
                                   dir / "templates/PanelDebug.json");
        std::ofstream(dir / "templates/PanelTpl.json") << kWindow;
        engine::Resources::SetRoot(dir);
        ResPath::Init();
        PoolManager::Reset();
        UIManager::Reset();
        // With no builder or disposer set, windows are made from their templates and not by a
        // replacement from another test.
        UIManager::SetWindowBuilder(nullptr);
        UIManager::SetWindowDisposer(nullptr);
        UISystemManager::Clear();
        // Other suites swap the application manager's seams for fakes; put ours back.
        UIStatusService::Install();
        PanelDebug::Install();
        ASSERT_TRUE(engine::Resources::BuildScene(engine::Json::parse(kScene), "ui scene", engine.scene()));
    }
    void TearDown() override {
        UIManager::Reset();
        PoolManager::Reset();
        // The root is switched back before the folder it points to is deleted.
        engine::Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path oldRoot, dir;
    engine::Engine engine;
};

// Follows the template's values to their places: PopUp picks the layer and the stack, posZ 3
// becomes the z of the position, and the canvas size comes from the camera object's rect.
TEST_F(UITemplateTest, WindowFromItsTemplateLandsOnItsLayerWithItsNamedChildren) {
    UIManager::Init();
    EXPECT_EQ(UIManager::canvasSize, engine::Vec2(1080, 1920));
    auto* w = UIManager::OpenUIWindow<PanelTpl>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->name(), "PanelTpl");
    EXPECT_EQ(w->UIType, UIType::PopUp);
    EXPECT_EQ(w->gameObject()->parent(), engine.scene().Find("UIManager/UICamera/PopUp"));
    EXPECT_EQ(w->rect().anchoredPosition.z, 3);
    EXPECT_EQ(w->GetObject("Title"), w->gameObject()->FindChild("Body/Title"));
    EXPECT_EQ(UIManager::GetUIStackManager()->GetLastUI(UIType::PopUp), w);
    // The pool manager lists the object under its template name. Closing keeps the window for
    // reuse, and after its destruction below the name is gone from that table.
    EXPECT_EQ(PoolManager::GetCreatePool().count("PanelTpl"), 1u);

    UIManager::CloseUIWindow(w);
    EXPECT_EQ(UIManager::OpenUIWindow<PanelTpl>(), w);
    EXPECT_EQ(w->inits, 1);

    engine::Ref<UIWindowBase> ref = w;
    UIManager::CloseUIWindowByDestory(w);
    engine.Step(1 / 60.f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(PoolManager::GetCreatePool().count("PanelTpl"), 0u);
}

TEST_F(UITemplateTest, AppLaunchInitialisesTheWindowManagerForTheStates) {
    // Cleared first, so that the service found later must have been put in place by AppLaunch and
    // not by the fixture.
    IApplicationStatus::SetUIService(nullptr);
    engine::GameObject* app = engine.scene().CreateObject("App");
    auto* manager = app->AddComponent<ApplicationManager>();
    manager->AppLaunch();
    EXPECT_TRUE(UIManager::hasInit);
    EXPECT_EQ(UIManager::GetUIManagerGo(), engine.scene().Find("UIManager"));
    ASSERT_NE(IApplicationStatus::UIService(), nullptr);
    // The service hands out a plain Behaviour, so states can open, query and close windows without
    // knowing their types.
    engine::Behaviour* opened = IApplicationStatus::UIService()->OpenUI("PanelTpl");
    EXPECT_EQ(opened, UIManager::GetUI<PanelTpl>());
    EXPECT_TRUE(IApplicationStatus::UIService()->IsOpen(opened));
    IApplicationStatus::UIService()->CloseUI(opened, true);
    EXPECT_FALSE(IApplicationStatus::UIService()->IsOpen(opened));
}

TEST_F(UITemplateTest, DebugPanelAppearsOnTheFirstLineAndShowsItselfForErrors) {
    engine::GameObject* app = engine.scene().CreateObject("App");
    auto* manager = app->AddComponent<ApplicationManager>();
    // Must be set before AppLaunch, as the test without it shows that no panel is built.
    manager->isLogError = true;
    manager->AppLaunch();
    // The first log line builds the panel and is already part of its text, but an ordinary line
    // leaves it hidden.
    engine::Log::Info("first line");
    auto* view = dynamic_cast<PanelDebug*>(manager->debugPanel());
    ASSERT_NE(view, nullptr);
    engine::GameObject* panel = view->panel();
    EXPECT_EQ(panel->parent(), engine.scene().Find("UIManager/UICamera/PopUp"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(view->text(), panel->FindChild("Scroll View/Viewport/debugText")->GetComponent<engine::Text>());
    EXPECT_EQ(view->text()->text(), "first line\n");

    engine::Log::Error("it broke");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(view->text()->text(), "first line\n<color=red>it broke\n</color>");
    panel->FindChild("Close")->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(panel->activeSelf());
    // The panel was closed by its button just before. A warning must not bring it back, while an
    // error would.
    engine::Log::Warning("quiet");
    EXPECT_FALSE(panel->activeSelf());

    // Many errors: the text outgrows the viewport and its last line sits on the viewport's bottom edge.
    for (int i = 0; i < 80; ++i) engine::Log::Error("error line " + std::to_string(i));
    engine::RectTransform& text = view->text()->rect();
    engine::RectTransform& viewport = panel->FindChild("Scroll View/Viewport")->rect();
    // Without a font the text has no height, so the scroll position cannot be checked. The checks
    // above have already run by then.
    if (view->text()->PreferredHeight() <= 0) GTEST_SKIP() << "no font to measure text with";
    EXPECT_GT(text.Size().y, viewport.Size().y);
    // In world space y is the bottom edge of each rect, so equal values mean the newest line is in
    // view. Half a unit is allowed for rounding.
    EXPECT_NEAR(text.WorldRect().y, viewport.WorldRect().y, 0.5f);
    EXPECT_NEAR(text.Size().x, viewport.Size().x, 0.5f);
}

// With the flag left at its default even an error builds nothing, and the pool has no PanelDebug
// entry either.
TEST_F(UITemplateTest, WithoutIsLogErrorNoPanelIsBuilt) {
    engine::GameObject* app = engine.scene().CreateObject("App");
    auto* manager = app->AddComponent<ApplicationManager>();
    manager->AppLaunch();
    engine::Log::Error("an error nobody mirrors");
    EXPECT_EQ(manager->debugPanel(), nullptr);
    EXPECT_EQ(PoolManager::GetCreatePool().count("PanelDebug"), 0u);
}

}  // namespace
