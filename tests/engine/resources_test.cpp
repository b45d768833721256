// Resource loading: text assets, templates (components, links, nesting), instantiation and the scene file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateContext.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateBuilder.h"

using namespace engine;

namespace {

// Reads a number and a link; records what it saw when it woke up.
class ResProbe : public Behaviour {
public:
    int value = 0;
    Ref<GameObject> target;
    bool linkSetBeforeAwake = false;
    bool awoke = false;
    std::string otherRootAtAwake;

    // Read does not look the target up itself: Link takes a path and a callback, which sets target
    // once the tree stands. An unresolved path leaves target empty. The throw comes last, so value
    // is already stored when reading fails.
    void Read(const Json& f, TemplateContext& ctx) override {
        value = f.value("value", 0);
        if (f.contains("target"))
            ctx.Link(f["target"].get<std::string>(), [this](GameObject* g) { target.Reset(g); });
        if (f.contains("throw")) throw std::runtime_error("bad field");
    }

protected:
    // Notes down what was ready at waking: whether the link was set, and whether a root named
    // Second was already in the scene. Tests read these fields later, when looking at the finished
    // objects could no longer show the order.
    void Awake() override {
        awoke = true;
        linkSetBeforeAwake = static_cast<bool>(target);
        if (Scene* s = gameObject()->scene(); s && s->Find("Second")) otherRootAtAwake = "Second";
    }
};
LK_REGISTER_COMPONENT(ResProbe);

class ResourcesTest : public ::testing::Test {
protected:
    // The seed and the test's name make up the directory name, so tests do not share files.
    // Clearing it first removes what a run that ended before TearDown left behind.
    void SetUp() override {
        oldRoot = Resources::Root();
        dir = std::filesystem::temp_directory_path() /
              ("lk_res_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "templates");
        Resources::SetRoot(dir);
    }
    void TearDown() override {
        Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(dir);
    }
    // Creates parent folders as needed, and writes in binary mode so the bytes, such as a byte
    // order mark, reach the disk unchanged.
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel, std::ios::binary) << text;
    }

    std::filesystem::path oldRoot, dir;
    // A fresh engine per test starts with an empty scene, which the exact object count in the Fork
    // test relies on.
    Engine engine;
};

TEST_F(ResourcesTest, TextAssetsResolveWithOrWithoutExtension) {
    Write("TemplatePath", "exact");
    Write("Data/Language.json", "{}");
    // The three leading bytes are a UTF-8 byte order mark, which LoadText drops from the result.
    Write("notes.txt", "\xEF\xBB\xBFwith bom");
    Write("both", "no extension wins");
    Write("both.json", "loses");
    struct Case {
        const char* path;
        std::optional<std::string> text;
    } cases[] = {
        {"TemplatePath", "exact"},          {"Data/Language", "{}"},        {"notes", "with bom"},
        {"both", "no extension wins"},      {"missing", std::nullopt},      {"../outside", std::nullopt},
        {"/etc/hostname", std::nullopt},
    };
    // Joining a root with an absolute path gives the absolute path alone, so /etc/hostname could
    // be read from the machine if LoadText did not refuse it; it returns nullopt, as for a missing
    // file.
    for (const Case& c : cases) EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
}

TEST_F(ResourcesTest, InstantiateBuildsTheTreeResolvesLinksThenWakesIt) {
    Write("templates/Row.json", R"({
        // comments are allowed
        "name": "Row", "tag": "row",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pos": [5, 6, 7], "size": [0, 120]},
        "components": [{"type": "ResProbe", "value": 3, "target": "Icon/Badge"}],
        "children": [
            {"name": "Icon", "children": [{"name": "Badge", "active": false}]},
            {"name": "Label", "components": [{"type": "ResProbe", "target": ""}]}
        ]})");
    GameObject* parent = engine.scene().CreateObject("Canvas");
    // The root's component names Icon/Badge before that child appears in the file, so its link can
    // be settled only after the children are built; waking comes last, so Awake finds it set.
    GameObject* row = Resources::Instantiate("templates/Row", parent);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name(), "Row");
    EXPECT_EQ(row->parent(), parent);
    EXPECT_EQ(row->tag(), "row");
    EXPECT_EQ(row->rect().anchoredPosition, Vec3(5, 6, 7));
    EXPECT_EQ(row->rect().anchorMax, Vec2(1, 0));
    EXPECT_EQ(row->rect().sizeDelta, Vec2(0, 120));
    auto* probe = row->GetComponent<ResProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->typeName(), "ResProbe");
    EXPECT_EQ(probe->value, 3);
    EXPECT_EQ(probe->target.get(), row->FindChild("Icon/Badge"));
    EXPECT_TRUE(probe->awoke);
    EXPECT_TRUE(probe->linkSetBeforeAwake);
    EXPECT_FALSE(row->FindChild("Icon/Badge")->activeSelf());
    // "" links to the template root itself.
    EXPECT_EQ(row->FindChild("Label")->GetComponent<ResProbe>()->target.get(), row);
    // A second instance is a separate tree built from the cached template.
    GameObject* row2 = Resources::Instantiate("templates/Row", parent);
    EXPECT_NE(row2, row);
    EXPECT_EQ(Resources::LoadTemplate("templates/Row").get(), Resources::LoadTemplate("templates/Row").get());
}

TEST_F(ResourcesTest, BadContentIsLoggedAndTheRestIsBuilt) {
    // Faults are handled per entry: the unknown type, the entry with no type and the child 42 are
    // dropped, and the rest is built. Of four components two remain, the one that threw halfway
    // and the one whose link found nothing.
    Write("templates/Bad.json", R"({"name": "Bad", "components": [
        {"type": "NoSuchWidget"}, {"value": 1}, {"type": "ResProbe", "value": 2, "throw": true},
        {"type": "ResProbe", "target": "Nowhere"}],
        "children": [{"name": "Kept"}, 42]})");
    Write("templates/Broken.json", R"({"name": )");
    LogCapture log;
    GameObject* bad = Resources::Instantiate("templates/Bad");
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown component type 'NoSuchWidget' in template 'templates/Bad'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no type"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad field"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "template link 'Nowhere' not found"));
    EXPECT_NE(bad->FindChild("Kept"), nullptr);
    auto probes = bad->GetComponents<ResProbe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->value, 2);  // fields read before the failure stay
    EXPECT_FALSE(probes[1]->target);

    // Text that does not parse, or a file that is not there, gives null and not a partial tree.
    EXPECT_EQ(Resources::Instantiate("templates/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not valid JSON"));
    EXPECT_EQ(Resources::Instantiate("templates/Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "template 'templates/Missing' not found"));
}

TEST_F(ResourcesTest, NestedTemplatesTakeOverridesAndKeepTheirOwnLinks) {
    // The entry in Dialog changes what it names and keeps the rest: pos comes from the dialog,
    // size 200 by 80 from the button. Its components and children are added to the button's own,
    // hence two probes on Ok.
    Write("templates/Button.json", R"({"name": "Button", "rect": {"size": [200, 80]},
        "components": [{"type": "ResProbe", "value": 1, "target": "Label"}],
        "children": [{"name": "Label"}]})");
    Write("templates/Dialog.json", R"({"name": "Dialog",
        "components": [{"type": "ResProbe", "target": "Ok/Label"}],
        "children": [
            {"template": "templates/Button", "name": "Ok", "active": false, "rect": {"pos": [0, -300]},
             "children": [{"name": "Extra"}], "components": [{"type": "ResProbe", "value": 9, "target": "Ok"}]},
            {"template": "templates/Gone", "name": "Placeholder"}]})");
    Write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "templates/Loop"}]})");
    LogCapture log;
    GameObject* dialog = Resources::Instantiate("templates/Dialog");
    ASSERT_NE(dialog, nullptr);
    GameObject* ok = dialog->FindChild("Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->activeSelf());
    EXPECT_EQ(ok->rect().sizeDelta, Vec2(200, 80));
    EXPECT_EQ(ok->rect().anchoredPosition, Vec3(0, -300, 0));
    EXPECT_NE(ok->FindChild("Extra"), nullptr);
    auto probes = ok->GetComponents<ResProbe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->target.get(), ok->FindChild("Label"));  // relative to the button's own root
    EXPECT_EQ(probes[1]->target.get(), ok);                      // the override's link is the dialog's
    EXPECT_EQ(dialog->GetComponent<ResProbe>()->target.get(), ok->FindChild("Label"));
    // A missing nested template still leaves an object under the entry's name, so the parent keeps
    // its shape.
    EXPECT_NE(dialog->FindChild("Placeholder"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nested template 'templates/Gone' not found"));

    EXPECT_NE(Resources::Instantiate("templates/Loop"), nullptr);  // ends, with an error
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nest too deep"));
}

// A template that includes itself more than once must not build a copy per path through the loop.
TEST_F(ResourcesTest, ATemplateIncludingItselfStopsAtTheFirstRepeat) {
    // Followed without a stop, two self-references double the objects at each level, 1024 at the
    // tenth. The second path adds .json, so both spellings must count as the same template.
    Write("templates/Fork.json", R"({"name": "Fork", "children": [
        {"template": "templates/Fork", "name": "Left"}, {"template": "templates/Fork.json", "name": "Right"}]})");
    LogCapture log;
    GameObject* fork = Resources::Instantiate("templates/Fork");
    ASSERT_NE(fork, nullptr);
    EXPECT_EQ(engine.scene().ObjectCount(), 3u);  // the root and two empty stand-ins
    EXPECT_NE(fork->FindChild("Left"), nullptr);
    EXPECT_NE(fork->FindChild("Right"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "includes itself"));
}

TEST_F(ResourcesTest, SceneFileRootsLinkByAbsolutePathAndWakeTogether) {
    // The leading slash starts the path at the scene's roots, and First points into Second, which
    // is listed after it. That works because links wait until the roots are built, and waking
    // waits for the links.
    Write("scene/GameScene.json", R"({"roots": [
        {"name": "First", "tag": "GameScene", "components": [{"type": "ResProbe", "target": "/Second/Child"}]},
        {"name": "Second", "children": [{"name": "Child"}]}]})");
    ASSERT_TRUE(Resources::BuildScene("scene/GameScene", engine.scene()));
    GameObject* first = engine.scene().Find("First");
    ASSERT_NE(first, nullptr);
    auto* probe = first->GetComponent<ResProbe>();
    EXPECT_EQ(probe->target.get(), engine.scene().Find("Second/Child"));
    EXPECT_TRUE(probe->linkSetBeforeAwake);
    // First comes before Second in the file, so finding Second at Awake proves that waking waits
    // until both roots are in the scene.
    EXPECT_EQ(probe->otherRootAtAwake, "Second");
    EXPECT_EQ(engine.scene().FindWithTag("GameScene"), first);

    LogCapture log;
    EXPECT_FALSE(Resources::BuildScene("scene/Nope", engine.scene()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scene 'scene/Nope' not found"));
}

}  // namespace

namespace {

// A file far larger than any real template, or one that builds millions of objects, is refused by name
// before it takes the memory.
TEST_F(ResourcesTest, TemplatesTooLargeOrWithTooManyObjectsAreRefusedByName) {
    // The padding alone fills the limit, and the JSON around it pushes the file over.
    Write("templates/Huge.json", R"({"name": "Huge", "pad": ")" + std::string(Resources::kMaxTextBytes, ' ') + "\"}");
    std::string many = R"({"name": "Many", "children": [)";
    // Running to i <= kMaxObjects makes one child more than the limit, before counting the root.
    // The comma goes in front of each child but the first.
    for (size_t i = 0; i <= TemplateBuilder::kMaxObjects; ++i) many += i ? ",{}" : "{}";
    Write("templates/Many.json", many + "]}");
    // A is a valid root placed before the oversized one, so a grown object count would show that
    // roots were added before the whole scene was accepted.
    Write("scene.json", R"({"roots": [{"name": "A"}, {"template": "templates/Many"}]})");
    LogCapture log;
    EXPECT_EQ(Resources::Instantiate("templates/Huge"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "templates/Huge")) << "the error names the file";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "at most"));
    EXPECT_EQ(Resources::Instantiate("templates/Many"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "template 'templates/Many' builds more than"));
    size_t before = engine.scene().ObjectCount();
    EXPECT_FALSE(Resources::BuildScene("scene", engine.scene()));
    EXPECT_EQ(engine.scene().ObjectCount(), before) << "nothing of a refused scene is added";
}

}  // namespace
