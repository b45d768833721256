// Ref handles going null with their target in every way a target can go, and objects leaving the scene.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/tweens/Tweens.h"

using namespace engine;

namespace {

// Counts its OnEnable and OnDisable calls, so a test can tell one switch from two.
class Marker : public Behaviour {
public:
    int enables = 0, disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

TEST(RefTest, ReadsNullOnceItsTargetIsGone) {
    struct Case {
        const char* what;
        std::function<void(Engine&, GameObject* parent, GameObject* child, Marker* marker)> end;
        // What the handles should read after one step. The child's RectTransform has no flag of
        // its own, since it goes with the child.
        bool parentLives, childLives, markerLives;
    } cases[] = {
        {"destroy the parent", [](Engine&, GameObject* p, GameObject*, Marker*) { Scene::Destroy(p); }, false, false,
         false},
        {"destroy the child", [](Engine&, GameObject*, GameObject* c, Marker*) { Scene::Destroy(c); }, true, false,
         false},
        {"destroy the component", [](Engine&, GameObject*, GameObject*, Marker* m) { Scene::Destroy(m); }, true, true,
         false},
        {"destroy twice", [](Engine&, GameObject*, GameObject* c, Marker*) {
             Scene::Destroy(c);
             Scene::Destroy(c);
         }, true, false, false},
        {"clear the scene", [](Engine& e, GameObject*, GameObject*, Marker*) { e.scene().Clear(); }, false, false,
         false},
        {"deactivate only", [](Engine&, GameObject* p, GameObject*, Marker*) { p->SetActive(false); }, true, true,
         true},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject* parent = engine.scene().CreateObject("P");
        GameObject* child = parent->CreateChild("C");
        Marker* marker = child->AddComponent<Marker>();
        Ref<GameObject> rp(parent), rc(child);
        Ref<Marker> rm(marker);
        Ref<Behaviour> rb = rm;  // converted handles watch the same target
        Ref<RectTransform> rr(&child->rect());
        c.end(engine, parent, child, marker);
        // Destroy queues its target and this step carries the request out, so the handles are read
        // afterwards.
        engine.Step(1 / 60.f);
        EXPECT_EQ(static_cast<bool>(rp), c.parentLives) << c.what;
        EXPECT_EQ(static_cast<bool>(rc), c.childLives) << c.what;
        EXPECT_EQ(static_cast<bool>(rr), c.childLives) << c.what;
        EXPECT_EQ(static_cast<bool>(rm), c.markerLives) << c.what;
        EXPECT_EQ(static_cast<bool>(rb), c.markerLives) << c.what;
        EXPECT_EQ(rm == nullptr, !c.markerLives) << c.what;
    }
}

TEST(RefTest, ADelayedDestroyWaitsItsScaledTime) {
    Engine engine;
    engine.Step(1 / 60.f);
    Ref<GameObject> a(engine.scene().CreateObject("A")), b(engine.scene().CreateObject("B"));
    // At 1/60 s a step, 0.5 s is 30 steps: the one below that takes b, 28 in the loop and a last
    // one that takes a. The second Destroy on b must override its pending delay, not be dropped as
    // a duplicate.
    Scene::Destroy(a.get(), 0.5f);
    Scene::Destroy(b.get(), 0.5f);
    Scene::Destroy(b.get());  // an immediate destroy wins
    engine.Step(1 / 60.f);
    EXPECT_FALSE(b);
    for (int i = 0; i < 28; ++i) engine.Step(1 / 60.f);
    EXPECT_TRUE(a);  // 29 frames: not yet half a second
    engine.Step(1 / 60.f);
    EXPECT_FALSE(a);
}

TEST(RefTest, AnObjectMovedOutOfTheSceneIsDisabledAndComesBackEnabled) {
    Engine engine;
    GameObject* go = engine.scene().CreateObject("Row");
    Marker* m = go->AddComponent<Marker>();
    GameObject holder("Holder");  // detached, like a pool's parking spot would be if it were not in the scene
    go->SetParent(&holder);
    EXPECT_FALSE(go->inScene());
    EXPECT_EQ(m->disables, 1);
    EXPECT_FALSE(m->isActiveAndEnabled());
    go->SetParent(engine.scene().CreateObject("Canvas"));
    EXPECT_TRUE(go->inScene());
    // One from AddComponent and one from coming back under Canvas; the move out of the scene added
    // none.
    EXPECT_EQ(m->enables, 2);
}

TEST(RefTest, ShutdownWithLiveRoutinesTweensAndTeardownCallbacksIsClean) {
    class Busy : public Behaviour {
    protected:
        // Runs while the engine is being torn down, so stopping routines, killing tweens and
        // starting a new tween all have to work at that point, on a rect that is itself about to
        // go.
        void OnDestroy() override {
            StopAllRoutines();
            KillTweens(&rect());
            DOAnchorPosX(rect(), 5, 1);  // made while dying: freed with the engine
        }
    };
    auto engine = std::make_unique<Engine>();
    GameObject* go = engine->scene().CreateObject("Busy");
    auto* b = go->AddComponent<Busy>();
    // The lambda captures nothing. Its closure is a temporary that is gone after this statement,
    // and a routine with captures would still read them from it on the next step.
    b->StartRoutine([]() -> Routine {
        for (;;) co_await NextFrame();
    }());
    DOAnchorPosY(go->rect(), 5, 1).SetLoops(-1);
    engine->Step(1 / 60.f);
    // After this, go and b dangle. The test has no value to compare: it passes if the teardown
    // ends without a crash, and SUCCEED merely marks that point.
    engine.reset();
    SUCCEED();
}

}  // namespace
