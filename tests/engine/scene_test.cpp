// Scene tree, behaviour lifecycle, deferred destroy and Ref handles.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"

using namespace engine;

namespace {

// AddComponent creates a Recorder without arguments, so this pointer is how it reaches the running
// test's list. It is null outside a test, and Push then records nothing.
std::vector<std::string>* g_events = nullptr;

// Logs its lifecycle callbacks as "id:callback", so a test can compare their order and count as
// plain strings. Update logs before it throws, so a failing pass still leaves its entry.
class Recorder : public Behaviour {
public:
    std::string id;
    bool throwInUpdate = false;

protected:
    void Awake() override { Push("Awake"); }
    void OnEnable() override { Push("OnEnable"); }
    void Start() override { Push("Start"); }
    void Update() override {
        Push("Update");
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override { Push("LateUpdate"); }
    void OnDisable() override { Push("OnDisable"); }
    void OnDestroy() override { Push("OnDestroy"); }

private:
    void Push(const char* what) {
        if (g_events) g_events->push_back(id + ":" + what);
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { g_events = &events; }
    // events is declared after engine and so is destroyed before it. Clearing the pointer here
    // keeps OnDestroy calls made by the engine's teardown from writing to a vector that is already
    // gone.
    void TearDown() override { g_events = nullptr; }
    Engine engine;
    std::vector<std::string> events;
};

TEST_F(SceneTest, LifecycleRunsInOrderAndStopsWhenInactive) {
    GameObject* go = engine.scene().CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    r->id = "a";
    // Awake and OnEnable run as the component is added (before the id was set).
    EXPECT_EQ(events, (std::vector<std::string>{":Awake", ":OnEnable"}));
    events.clear();
    engine.Step(1 / 60.f);
    EXPECT_EQ(events, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
    events.clear();
    go->SetActive(false);
    engine.Step(1 / 60.f);
    EXPECT_EQ(events, (std::vector<std::string>{"a:OnDisable"}));
    events.clear();
    // Start is missing from the next list because it runs once in a behaviour's life; being
    // enabled again brings back OnEnable and the updates.
    go->SetActive(true);
    engine.Step(1 / 60.f);
    EXPECT_EQ(events, (std::vector<std::string>{"a:OnEnable", "a:Update", "a:LateUpdate"}));
}

TEST_F(SceneTest, UpdatesFollowDepthFirstSiblingOrder) {
    GameObject* a = engine.scene().CreateObject("A");
    GameObject* b = engine.scene().CreateObject("B");
    GameObject* a1 = a->CreateChild("A1");
    // The components are added in the order b, a1, a, the reverse of the expected one, so the
    // result has to come from the tree and not from the order of adding.
    for (auto [g, id] : {std::pair{b, "b"}, {a1, "a1"}, {a, "a"}}) g->AddComponent<Recorder>()->id = id;
    events.clear();
    engine.scene().RunUpdate();
    std::vector<std::string> updates;
    for (auto& e : events)
        if (e.ends_with(":Update")) updates.push_back(e);
    EXPECT_EQ(updates, (std::vector<std::string>{"a:Update", "a1:Update", "b:Update"}));
}

// The scene keeps its list of running behaviours between passes: every change that decides who runs, or in
// which order, shows in the very next pass.
TEST_F(SceneTest, TheRunningListFollowsEachChangeBetweenPasses) {
    GameObject* a = engine.scene().CreateObject("A");
    GameObject* b = engine.scene().CreateObject("B");
    GameObject* a1 = a->CreateChild("A1");
    Recorder* rb = b->AddComponent<Recorder>();
    rb->id = "b";
    a1->AddComponent<Recorder>()->id = "a1";
    a->AddComponent<Recorder>()->id = "a";
    // Filled by the "a component added" step and destroyed by the next one, so those two rows have
    // to stay in that order.
    Recorder* extra = nullptr;
    // Runs one pass and joins the ids that got an Update. ":Update" is 7 characters, so
    // "a1:Update" is cut to "a1", and a pass over all three gives "a a1 b".
    auto updates = [&] {
        events.clear();
        engine.scene().RunUpdate();
        std::string out;
        for (auto& e : events)
            if (e.ends_with(":Update")) out += (out.empty() ? "" : " ") + e.substr(0, e.size() - 7);
        return out;
    };
    // Each row starts from the tree the row before it left. After b moves to the front and a1 goes
    // under b, the order is b, a1, a; destroying a later leaves a1 alone, because by then it
    // belongs to b. The destroying rows flush at once, since Destroy by itself waits for the end
    // of a frame.
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* runs;
    } steps[] = {
        {"as built", [] {}, "a a1 b"},
        {"unchanged, a second pass", [] {}, "a a1 b"},
        {"a behaviour disabled", [&] { rb->setEnabled(false); }, "a a1"},
        {"enabled again", [&] { rb->setEnabled(true); }, "a a1 b"},
        {"a parent deactivated", [&] { a->SetActive(false); }, "b"},
        {"activated again", [&] { a->SetActive(true); }, "a a1 b"},
        {"moved to the front", [&] { b->SetSiblingIndex(0); }, "b a a1"},
        {"reparented", [&] { a1->SetParent(b, false); }, "b a1 a"},
        {"a component added", [&] { (extra = a->AddComponent<Recorder>())->id = "x"; }, "b a1 a x"},
        {"a component removed", [&] { Scene::Destroy(extra); engine.scene().FlushDestroys(); }, "b a1 a"},
        {"an object destroyed", [&] { Scene::Destroy(a); engine.scene().FlushDestroys(); }, "b a1"},
        {"a new object", [&] { engine.scene().CreateObject("C")->AddComponent<Recorder>()->id = "c"; }, "b a1 c"},
    };
    for (const Step& st : steps) {
        st.change();
        EXPECT_EQ(updates(), st.runs) << st.what;
    }
}

TEST_F(SceneTest, DestroyIsDeferredAndRefsGoNull) {
    GameObject* parent = engine.scene().CreateObject("P");
    GameObject* child = parent->CreateChild("C");
    auto* r = child->AddComponent<Recorder>();
    r->id = "c";
    Ref<GameObject> refParent(parent), refChild(child);
    Ref<Recorder> refComp(r);
    // Just the parent is destroyed; the child and its component have to go along, so all three
    // handles are checked.
    Scene::Destroy(parent);
    EXPECT_TRUE(refChild);  // still there until the end of the frame
    events.clear();
    engine.Step(1 / 60.f);
    EXPECT_FALSE(refParent);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refComp);
    EXPECT_EQ(engine.scene().Find("P"), nullptr);
    EXPECT_NE(std::find(events.begin(), events.end(), "c:OnDestroy"), events.end());
}

// OnDestroy reaching for a part of the dying tree that has not been torn down yet: that part must go with the
// tree, once, and not again from the pending list after it was freed.
TEST_F(SceneTest, DestroyingPartsOfADyingTreeFromOnDestroyTearsThemDownOnce) {
    // Runs a hook set by the test from inside OnDestroy, at the moment when the tree is half torn
    // down. With no hook set it does nothing.
    class Wrecker : public Behaviour {
    public:
        std::function<void()> onDestroy;

    protected:
        void OnDestroy() override {
            if (onDestroy) onDestroy();
        }
    };
    struct Case {
        const char* what;
        // Builds under root; the Wrecker's OnDestroy destroys the returned victim.
        std::function<Recorder*(GameObject* root, Wrecker*& wrecker)> build;
        bool destroyObject;
    } cases[] = {
        {"a later component of the same object",
         [](GameObject* root, Wrecker*& w) {
             w = root->AddComponent<Wrecker>();
             return root->AddComponent<Recorder>();
         },
         false},
        {"a component of the parent, from a child",
         [](GameObject* root, Wrecker*& w) {
             w = root->CreateChild("Child")->AddComponent<Wrecker>();
             return root->AddComponent<Recorder>();
         },
         false},
        {"a later sibling object",
         [](GameObject* root, Wrecker*& w) {
             w = root->CreateChild("First")->AddComponent<Wrecker>();
             return root->CreateChild("Second")->AddComponent<Recorder>();
         },
         true},
    };
    for (const Case& c : cases) {
        GameObject* root = engine.scene().CreateObject("Root");
        Wrecker* wrecker = nullptr;
        Recorder* victim = c.build(root, wrecker);
        victim->id = "victim";
        wrecker->onDestroy = [&c, victim] {
            if (c.destroyObject) Scene::Destroy(victim->gameObject());
            else Scene::Destroy(victim);
        };
        Scene::Destroy(root);
        events.clear();
        engine.Step(1 / 60.f);
        EXPECT_EQ(std::count(events.begin(), events.end(), "victim:OnDestroy"), 1) << c.what;
        // An entry left on the pending list would point to the freed victim, and the extra Step at
        // the end of the loop would then work through it again.
        EXPECT_EQ(engine.scene().pendingDestroyCount(), 0u) << c.what;
        EXPECT_EQ(engine.scene().ObjectCount(), 0u) << c.what;
        engine.Step(1 / 60.f);
    }
}

// Leaving something behind from OnDestroy (an effect object next to it, a marker component) while the tree is
// being torn down: what is added to the dying tree goes with it.
TEST_F(SceneTest, WhatOnDestroyAddsToTheDyingTreeGoesWithIt) {
    // Adds an object beside its own and a component to its own, both inside the tree that is
    // going. It calls through parent(), so it has to sit on an object that has one.
    class Spawner : public Behaviour {
    protected:
        void OnDestroy() override {
            gameObject()->parent()->CreateChild("Effect")->AddComponent<Recorder>()->id = "effect";
            gameObject()->AddComponent<Recorder>()->id = "marker";
        }
    };
    GameObject* root = engine.scene().CreateObject("Root");
    root->CreateChild("Child")->AddComponent<Spawner>();
    Scene::Destroy(root);
    events.clear();
    engine.Step(1 / 60.f);
    // Zero shows that Effect, made under Root during the teardown, was not left behind. The counts
    // of 1 below show that both late additions got their OnDestroy, and got it once.
    EXPECT_EQ(engine.scene().ObjectCount(), 0u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "effect:OnDestroy"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "marker:OnDestroy"), 1);
}

TEST_F(SceneTest, AParentAndItsChildDestroyedInOneFrameGoTogether) {
    for (bool parentFirst : {true, false}) {
        GameObject* parent = engine.scene().CreateObject("P");
        GameObject* child = parent->CreateChild("C");
        child->AddComponent<Recorder>()->id = "c";
        if (parentFirst) Scene::Destroy(parent);
        // Three requests overlap in either order: the parent, its child and the child's component.
        // The component is covered by each of them, yet its OnDestroy must run once.
        Scene::Destroy(child);
        Scene::Destroy(child->GetComponent<Recorder>());
        if (!parentFirst) Scene::Destroy(parent);
        events.clear();
        engine.Step(1 / 60.f);
        EXPECT_EQ(std::count(events.begin(), events.end(), "c:OnDestroy"), 1) << parentFirst;
        EXPECT_EQ(engine.scene().ObjectCount(), 0u) << parentFirst;
    }
}

TEST_F(SceneTest, FindByPathAndTag) {
    GameObject* root = engine.scene().CreateObject("GameScene");
    root->setTag("GameScene");
    GameObject* ui = root->CreateChild("UI");
    GameObject* btn = ui->CreateChild("Button");
    // Find by path must still return the button while it is inactive.
    btn->SetActive(false);
    EXPECT_EQ(engine.scene().Find("GameScene/UI/Button"), btn);
    // A leading slash changes nothing for Find, as both forms start at the roots; Path gives the
    // form without it.
    EXPECT_EQ(engine.scene().Find("/GameScene/UI"), ui);
    EXPECT_EQ(engine.scene().Find("GameScene/Nope"), nullptr);
    EXPECT_EQ(engine.scene().FindWithTag("GameScene"), root);
    EXPECT_EQ(btn->Path(), "GameScene/UI/Button");
}

TEST_F(SceneTest, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    GameObject* a = engine.scene().CreateObject("Bad");
    auto* bad = a->AddComponent<Recorder>();
    bad->id = "bad";
    bad->throwInUpdate = true;
    // Good is created after Bad and so updates after it: its entry shows that the pass went on
    // past the throw.
    engine.scene().CreateObject("Good")->AddComponent<Recorder>()->id = "good";
    LogCapture log;
    events.clear();
    engine.Step(1 / 60.f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Bad"));
    EXPECT_NE(std::find(events.begin(), events.end(), "good:Update"), events.end());
}

TEST_F(SceneTest, RectTransformAnchorsIntoParent) {
    GameObject* root = engine.scene().CreateObject("Canvas");
    // Centred on the origin, this covers x from -540 to 540 and y from -960 to 960; the numbers
    // below follow from it.
    root->rect().sizeDelta = {1080, 1920};
    GameObject* child = root->CreateChild("Stretch");
    child->rect().anchorMin = {0, 0};
    child->rect().anchorMax = {1, 1};
    // With the anchors on opposite corners, sizeDelta is added to the parent's size: 1080 - 80 =
    // 1000 wide and 1920 - 80 = 1840 high. Centred, the left edge is at -500.
    child->rect().sizeDelta = {-80, -80};
    Rect r = child->rect().WorldRect();
    EXPECT_FLOAT_EQ(r.x, -500);
    EXPECT_FLOAT_EQ(r.width, 1000);
    EXPECT_FLOAT_EQ(r.height, 1840);
    GameObject* corner = root->CreateChild("TopRight");
    corner->rect().anchorMin = corner->rect().anchorMax = {1, 1};
    // The anchor point is the canvas's top right corner, (540, 960), and pivot (1, 1) puts the
    // child's own top right corner at the anchored offset from it: (530, 940).
    corner->rect().pivot = {1, 1};
    corner->rect().sizeDelta = {100, 50};
    corner->rect().anchoredPosition = {-10, -20, 0};
    Rect c = corner->rect().WorldRect();
    EXPECT_FLOAT_EQ(c.x + c.width, 540 - 10);
    EXPECT_FLOAT_EQ(c.y + c.height, 960 - 20);
}

}  // namespace
