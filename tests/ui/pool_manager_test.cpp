// Template path table and object pools: loading rules, handing out, recycling, repeat recycling, destroying.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/ui/PoolManager.h"
#include "game/ui/PoolObject.h"
#include "game/ui/ResPath.h"
#include "game/ui/Timer.h"

using namespace game;
using engine::GameObject;
using engine::LogLevel;
using engine::Ref;

namespace {

// Counts the pool's calls and leaves a mark on recycling, as tip items and rows do.
class PoolProbe : public PoolObject {
public:
    // Separate counters let a test tell a rebuilt object (created goes up) from a reused one (only
    // fetched goes up).
    int created = 0, fetched = 0, recycled = 0, destroyed = 0;
    // Stands for whatever a component still holds after recycling. Only OnRecycle changes it, so a
    // reused object still reads "recycled" unless the pool itself resets it.
    std::string state = "fresh";
    void OnCreate() override { ++created; }
    void OnFetch() override { ++fetched; }
    void OnRecycle() override {
        ++recycled;
        state = "recycled";
    }
    void OnDestory() override { ++destroyed; }
};
// The templates written below name this component in their JSON by the string "PoolProbe", so it
// has to be registered before such a template can be built.
LK_REGISTER_COMPONENT(PoolProbe);

// Gives each test its own resource root on disk and empty path, pool and timer state. Those three
// are static, so without the resets an entry or a pointer from one test would still be there in
// the next.
class TempResources : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot = engine::Resources::Root();
        // The running test's name goes into the folder name, so differently named tests do not
        // share files.
        dir = std::filesystem::temp_directory_path() /
              ("lk_pool_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run may have left, since a leftover TemplatePath would be loaded
        // as if the test had written it.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Resources::SetRoot(dir);
        ResPath::pathDic.clear();
        PoolManager::Reset();
        Timer::Reset();
    }
    void TearDown() override {
        // The static state is emptied while the engine member still exists: gtest destroys the
        // fixture, and the scene with it, only after TearDown returns.
        Timer::Reset();
        PoolManager::Reset();
        ResPath::pathDic.clear();
        // The old root is restored before the folder is deleted, so the resource system is not
        // left pointing at a missing directory.
        engine::Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(dir);
    }
    // Parent folders are made on demand, so "templates/TipItem.json" works in an empty root.
    // Binary mode keeps the \r and \n bytes exactly as written, which the line-ending case depends
    // on.
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel, std::ios::binary) << text;
    }

    std::filesystem::path oldRoot, dir;
    engine::Engine engine;
};

using ResPathTest = TempResources;

// Loading is not all or nothing: entries read before a bad line stay, and nothing after it is
// read. In the repeated-name case A keeps "t/A" rather than "t/other", and C is absent because the
// load ended one line earlier.
TEST_F(ResPathTest, LoadsNameTabPathLinesAndStopsAtTheFirstBadLine) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no resource at all
        std::map<std::string, std::string> entries;
        const char* error;  // expected fragment of the logged error, nullptr for none
    } cases[] = {
        {"every line ending, empty lines skipped, extra fields ignored",
         "A\tt/A\nB\tt/B\r\nC\tt/C\rD\tt/D\textra\tmore\n\n\r\n",
         {{"A", "t/A"}, {"B", "t/B"}, {"C", "t/C"}, {"D", "t/D"}},
         nullptr},
        {"a line without a TAB ends the load", "A\tt/A\nbroken line\nC\tt/C\n", {{"A", "t/A"}}, "no TAB"},
        {"a repeated name ends the load",
         "A\tt/A\nB\tt/B\nA\tt/other\nC\tt/C\n",
         {{"A", "t/A"}, {"B", "t/B"}},
         "repeated name A"},
        {"missing resource", nullptr, {}, "not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's file, so that the case with a null text really runs without
        // a resource.
        std::filesystem::remove(dir / "TemplatePath");
        if (c.text) Write("TemplatePath", c.text);
        engine::LogCapture log;
        ResPath::Init();
        // The table is not cleared between cases, so this also proves that Init drops old entries.
        // The last case expects an empty table although the one before it left A and B, so even a
        // failed load must clear them.
        EXPECT_EQ(ResPath::pathDic, c.entries);
        if (c.error) {
            ASSERT_EQ(log.Count(LogLevel::Error), 1u);
            // Reads the first captured line, so the error must also be the first thing Init logs
            // in this case.
            EXPECT_TRUE(log.lines()[0].text.starts_with("check filePath --->TemplatePath   "));
            EXPECT_TRUE(log.Contains(c.error));
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        }
    }
}

// A failed lookup is a normal result here: the caller gets nullopt and the log an Info line, while
// a faulty table is logged as an Error.
TEST_F(ResPathTest, UnknownNameIsAnOrdinaryLogLineAndNone) {
    Write("TemplatePath", "A\tt/A\n");
    ResPath::Init();
    engine::LogCapture log;
    EXPECT_EQ(ResPath::GetPath("A"), "t/A");
    EXPECT_EQ(ResPath::GetPath("Nope"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "get path name is not exist ->Nope"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Adds a loaded path table, two usable templates and a parent object. Both templates carry a
// PoolProbe, so Probe() can be dereferenced on anything built from them.
class PoolManagerTest : public TempResources {
protected:
    void SetUp() override {
        // Must come first: it sets the root that Write fills and clears the path table that Init
        // loads afterwards.
        TempResources::SetUp();
        Write("TemplatePath",
              "TipItem\ttemplates/TipItem\nGuestGroup\ttemplates/GuestGroup\nGhost\ttemplates/Ghost\n");
        Write(
            "templates/TipItem.json",
            R"({"name": "TipItem", "components": [{"type": "PoolProbe"}], "children": [{"name": "Text"}]})");
        Write("templates/GuestGroup.json",
              R"({"name": "GuestGroup", "components": [{"type": "PoolProbe"}]})");
        ResPath::Init();
        parent = engine.scene().CreateObject("Canvas");
    }
    static PoolProbe* Probe(GameObject* go) { return go->GetComponent<PoolProbe>(); }
    // Gives 0 both for a missing key and for a key with an empty list. Tests that care about the
    // difference call count() on the table instead.
    static size_t Listed(const PoolManager::PoolTable& t, const std::string& name) {
        auto it = t.find(name);
        return it == t.end() ? 0 : it->second.size();
    }
    GameObject* parent = nullptr;
};

// The plain create call does not look for an idle object, so two calls give two objects under one
// pool name. The third argument sets the active state and defaults to active; OnCreate and OnFetch
// have both run even for the object created inactive.
TEST_F(PoolManagerTest, CreateBuildsANewNamedObjectEveryTimeAndTracksIt) {
    GameObject* a = PoolManager::CreateSceneObject("TipItem", parent, false);
    GameObject* b = PoolManager::CreateSceneObject("TipItem", parent);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "TipItem");
    EXPECT_EQ(a->parent(), parent);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(Probe(a)->created, 1);
    EXPECT_EQ(Probe(a)->fetched, 1);
    EXPECT_EQ(Listed(PoolManager::GetCreatePool(), "TipItem"), 2u);
    EXPECT_TRUE(PoolManager::IsExist("TipItem"));
    EXPECT_NE(PoolManager::CreateSceneObject<PoolProbe>("GuestGroup"), nullptr);
}

// Follows one object through a full cycle. Recycling moves it from the handed-out table to the
// recycle table and under the pool's own parent; fetching reverses both moves and reactivates it.
// OnCreate stays at 1 while OnFetch reaches 2.
TEST_F(PoolManagerTest, RecycledObjectIsParkedAndHandedOutAgainWithTheStateItsRecycleLeft) {
    GameObject* tip = PoolManager::CreateSceneObjectByPool("TipItem", parent);
    PoolManager::DestoryByRecycle(tip, true);
    EXPECT_FALSE(tip->activeSelf());
    ASSERT_NE(tip->parent(), nullptr);
    EXPECT_EQ(tip->parent()->name(), "ObjectPool");
    EXPECT_EQ(tip->parent(), PoolManager::PoolParent());
    EXPECT_EQ(Probe(tip)->recycled, 1);
    EXPECT_EQ(Listed(PoolManager::GetCreatePool(), "TipItem"), 0u);
    EXPECT_EQ(Listed(PoolManager::GetRecyclePool(), "TipItem"), 1u);

    GameObject* again = PoolManager::CreateSceneObjectByPool("TipItem", parent);
    EXPECT_EQ(again, tip);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->parent(), parent);
    EXPECT_EQ(Probe(again)->created, 1);  // not rebuilt
    EXPECT_EQ(Probe(again)->fetched, 2);
    EXPECT_EQ(Probe(again)->state, "recycled");  // callers reset rows themselves
    // Uses count() rather than Listed() because the key itself must go once its last parked object
    // is taken.
    EXPECT_EQ(PoolManager::GetRecyclePool().count("TipItem"), 0u);
    EXPECT_EQ(Listed(PoolManager::GetCreatePool(), "TipItem"), 1u);
}

TEST_F(PoolManagerTest, ByPoolBuildsANewObjectWhenEveryOneIsHandedOut) {
    GameObject* a = PoolManager::CreateSceneObjectByPool("TipItem", parent);
    GameObject* b = PoolManager::CreateSceneObjectByPool("TipItem", parent);
    EXPECT_NE(a, b);
    EXPECT_EQ(Probe(b)->created, 1);
    // The oldest recycled object comes back first.
    PoolManager::DestoryByRecycle(b, true);
    // Parked in the order b, a, which is the reverse of their creation, so getting b first shows
    // that the order of recycling decides and not the order of building.
    PoolManager::DestoryByRecycle(a, true);
    EXPECT_EQ(PoolManager::CreateSceneObjectByPool("TipItem"), b);
    EXPECT_EQ(PoolManager::CreateSceneObjectByPool("TipItem"), a);
}

// Passing a loaded template and passing its name lead to the same pool, so an object recycled
// through one form can be fetched through the other.
TEST_F(PoolManagerTest, TemplateFormsUseTheTemplatesNameAsPoolName) {
    auto tmpl = engine::Resources::LoadTemplate("templates/TipItem");
    ASSERT_TRUE(tmpl);
    GameObject* a = PoolManager::CreateSceneObjectByPool(*tmpl, parent);
    EXPECT_EQ(a->name(), "TipItem");
    PoolManager::DestoryByRecycle(a, true);
    EXPECT_EQ(PoolManager::CreateSceneObjectByPool(*tmpl, parent), a);
    EXPECT_NE(PoolManager::CreateSceneObject(*tmpl, parent), a);  // always new
    // Two are handed out: the reused a and the extra object from the plain create call, which was
    // built even though it shares the pool name.
    EXPECT_EQ(Listed(PoolManager::GetCreatePool(), "TipItem"), 2u);
    PoolManager::DestoryByRecycle(a, true);
    EXPECT_EQ(PoolManager::CreateSceneObjectByPool<PoolProbe>("TipItem"), Probe(a));  // by name finds it too
    PoolManager::DestoryByRecycle(a, true);
    EXPECT_EQ(PoolManager::CreateSceneObjectByPool<PoolProbe>(*tmpl), Probe(a));
    EXPECT_NE(PoolManager::CreateSceneObject<PoolProbe>(*tmpl), Probe(a));
}

TEST_F(PoolManagerTest, RecyclingTwiceLogsAndChangesNothing) {
    GameObject* tip = PoolManager::CreateSceneObjectByPool("TipItem", parent);
    PoolManager::DestoryByRecycle(tip, true);
    // Capture starts after the first, valid recycle, so the error found below belongs to the
    // repeated call.
    engine::LogCapture log;
    PoolManager::DestoryByRecycle(tip, false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Recycle repeat by Destory -> TipItem"));
    EXPECT_EQ(Probe(tip)->recycled, 1);
    EXPECT_FALSE(tip->activeSelf());  // the second call's "stay active" was not applied
    EXPECT_EQ(Listed(PoolManager::GetRecyclePool(), "TipItem"), 1u);
}

// Recycling strips every "(Clone)" suffix, so "TipItem(Clone)(Clone)" is parked as "TipItem" and
// found under that name. With the flag false the object stays active and is moved to OutOfRange
// instead of being hidden.
TEST_F(PoolManagerTest, RecycleUsesThePoolNameWithoutCloneAndCanParkOutOfRange) {
    struct Case {
        const char* objectName;
        bool setInactive;
    } cases[] = {{"TipItem(Clone)", true}, {"TipItem(Clone)(Clone)", false}, {"TipItem", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objectName);
        GameObject* tip = PoolManager::CreateSceneObjectByPool("TipItem", parent);
        tip->setName(c.objectName);
        PoolManager::DestoryByRecycle(tip, c.setInactive);
        EXPECT_EQ(tip->name(), "TipItem");
        EXPECT_EQ(tip->activeSelf(), !c.setInactive);
        if (!c.setInactive) {
            EXPECT_EQ(tip->rect().anchoredPosition, PoolManager::OutOfRange);
        }
        // Fetching it back empties the pool and leaves the object handed out, so the next round
        // builds a new one and the recycle table is empty at the end.
        EXPECT_EQ(PoolManager::CreateSceneObjectByPool("TipItem"), tip);
    }
    EXPECT_EQ(PoolManager::GetRecyclePool().size(), 0u);
}

TEST_F(PoolManagerTest, RowRenamedWhileShownIsStillTakenOutOfTheHandedOutTable) {
    // Staff rows carry their staff id as name while shown.
    GameObject* row = PoolManager::CreateSceneObjectByPool("TipItem", parent);
    row->setName("S7");
    engine::LogCapture log;
    PoolManager::DestoryByRecycle(row, true);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(Listed(PoolManager::GetCreatePool(), "TipItem"), 0u);
    // It is parked under the name it had when recycled, while its handed-out entry sat under
    // "TipItem". Removal from that table therefore cannot rely on the current name.
    EXPECT_EQ(Listed(PoolManager::GetRecyclePool(), "S7"), 1u);
}

// An object unknown to the handed-out table is reported once, then adopted: the next fetch by its
// name returns it.
TEST_F(PoolManagerTest, RecyclingAnObjectThePoolNeverHandedOutLogsButParksIt) {
    GameObject* stray = engine.scene().CreateObject("TipItem");
    engine::LogCapture log;
    PoolManager::DestoryByRecycle(stray, true);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("TipItem"));
    EXPECT_EQ(PoolManager::CreateSceneObjectByPool("TipItem"), stray);
}

// Covers a name with no path and a path with no file. Both throw with the name in the message, and
// IsExist stays false afterwards, so a failed build leaves no entry behind.
TEST_F(PoolManagerTest, MissingTemplatesFailWithTheirName) {
    for (const char* name : {"NotInTable", "Ghost"}) {  // Ghost is listed but has no file
        SCOPED_TRACE(name);
        try {
            PoolManager::CreateSceneObject(name);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos);
        }
        EXPECT_THROW(PoolManager::CreateSceneObjectByPool(name), std::runtime_error);
        EXPECT_FALSE(PoolManager::IsExist(name));
    }
}

TEST_F(PoolManagerTest, DestroyCallsTheHookAndForgetsTheObjectInBothTables) {
    GameObject* group = PoolManager::CreateSceneObject("GuestGroup");
    // Taken before the destroy call, because a Ref turns false once its object is gone while the
    // raw pointer would just dangle.
    Ref<GameObject> groupRef(group);
    PoolProbe* probe = Probe(group);
    PoolManager::Destory(group);
    // The probe can still be read here because destruction is deferred: the hook runs at once, but
    // the object goes only in the Step below.
    EXPECT_EQ(probe->destroyed, 1);
    EXPECT_FALSE(PoolManager::IsExist("GuestGroup"));
    engine.Step(1 / 60.f);
    EXPECT_FALSE(groupRef);

    // A parked object destroyed for good must not be handed out again.
    GameObject* tip = PoolManager::CreateSceneObjectByPool("TipItem");
    PoolManager::DestoryByRecycle(tip, true);
    PoolManager::Destory(tip);
    GameObject* fresh = PoolManager::CreateSceneObjectByPool("TipItem");
    // No frame has run since Destory, so tip still occupies its memory and the new object cannot
    // happen to have the same address.
    EXPECT_NE(fresh, tip);
    EXPECT_EQ(Probe(fresh)->created, 1);
}

// Cleaning by name empties one pool and cleaning without a name empties the rest. The object still
// handed out survives both and stays tracked.
TEST_F(PoolManagerTest, PoolCleanDestroysParkedObjectsOnly) {
    GameObject* shown = PoolManager::CreateSceneObjectByPool("TipItem");
    GameObject* parked = PoolManager::CreateSceneObjectByPool("TipItem");
    GameObject* group = PoolManager::CreateSceneObjectByPool("GuestGroup");
    PoolManager::DestoryByRecycle(parked, true);
    PoolManager::DestoryByRecycle(group, true);
    Ref<GameObject> shownRef(shown), parkedRef(parked), groupRef(group);
    PoolManager::PoolClean("GuestGroup");
    EXPECT_EQ(PoolManager::GetRecyclePool().count("GuestGroup"), 0u);
    EXPECT_EQ(PoolManager::GetCreatePool().count("GuestGroup"), 0u);  // its empty handed-out list is dropped
    PoolManager::PoolClean();
    // The parked objects are only marked for destruction until a frame runs, so the Refs are
    // checked after this step.
    engine.Step(1 / 60.f);
    EXPECT_TRUE(shownRef);
    EXPECT_FALSE(parkedRef);
    EXPECT_FALSE(groupRef);
    EXPECT_TRUE(PoolManager::GetRecyclePool().empty());
    EXPECT_TRUE(PoolManager::IsExist("TipItem"));
}

TEST_F(PoolManagerTest, DelayedRecycleAndDestroyRunOnTheTimer) {
    GameObject* tip = PoolManager::CreateSceneObjectByPool("TipItem");
    GameObject* group = PoolManager::CreateSceneObject("GuestGroup");
    Ref<GameObject> groupRef(group);
    // The float argument means a delay in seconds, where true or false would choose the inactive
    // flag of an immediate recycle.
    PoolManager::DestoryByRecycle(tip, 0.5f);
    PoolManager::Destory(group, 0.5f);
    // Runs just the parts of a frame this test needs. Time advances before the timer reads it, and
    // the flush comes last so that an object destroyed by a timer callback is gone within the same
    // frame.
    auto frame = [&](float dt) {
        engine::Time::BeginFrame(dt);
        Timer::Update();
        engine.scene().FlushDestroys();
    };
    frame(0.25f);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_TRUE(groupRef);
    // 0.25 + 0.25 is exactly 0.5 in binary floating point, so both delays expire on this frame
    // without a rounding margin.
    frame(0.25f);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_EQ(Listed(PoolManager::GetRecyclePool(), "TipItem"), 1u);
    EXPECT_FALSE(groupRef);
}

TEST_F(PoolManagerTest, EmptyNameIsReported) {
    engine::LogCapture log;
    // The call answers false as well as logging, so a caller asking about such a name gets a
    // result and no exception.
    EXPECT_FALSE(PoolManager::IsExist(std::string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PoolManager objName is null"));
}

}  // namespace
