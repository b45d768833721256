// 2D hit areas: point tests through parents' rotation and scale, nearest points on bounds, and the enter
// events of the contact pass (once per touch, swept so that nothing fast slips through, in path order).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactWorld.h"
#include "engine/physics/TriggerHandlers.h"

using namespace engine;

namespace {

std::vector<std::string>* g_log = nullptr;

// Writes "self<-other" for every enter it hears; can switch its own area off on a named contact.
class EnterProbe : public Behaviour, public ITriggerEnter2DHandler {
public:
    std::string offOn;
    void OnTriggerEnter2D(Collider2D& other) override {
        g_log->push_back(name() + "<-" + other.name());
        if (other.name() == offOn) gameObject()->GetComponent<Collider2D>()->setEnabled(false);
    }

protected:
    void FixedUpdate() override {
        if (name() == "ball") g_log->push_back("FixedUpdate");
    }
    void Update() override {
        if (name() == "ball") g_log->push_back("Update");
    }
};

class ContactsTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }

    GameObject* Obj(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        GameObject* go = engine.scene().CreateObject(name, parent);
        go->rect().anchoredPosition = {pos.x, pos.y, 0};
        go->rect().sizeDelta = size;
        return go;
    }
    template <class C>
    C* Area(const std::string& name, Vec2 pos, Vec2 size, bool moving = false, GameObject* parent = nullptr) {
        GameObject* go = Obj(name, pos, size, parent);
        go->AddComponent<EnterProbe>();
        C* c = go->AddComponent<C>();
        c->moving = moving;
        return c;
    }
    void Move(Collider2D* c, Vec2 pos) { c->rect().anchoredPosition = {pos.x, pos.y, 0}; }
    // One frame with exactly one fixed step.
    void Frame() { engine.Step(0.02f); }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        for (auto& s : log)
            if (s != "FixedUpdate" && s != "Update") out.push_back(s);
        log.clear();
        return out;
    }

    Engine engine;
    std::vector<std::string> log;
};

TEST_F(ContactsTest, PointTestsFollowRotationScaleAndActivity) {
    // A disk turned 90 degrees and scaled 2x; a balloon on it 100 to the right (so 200 up in the world).
    GameObject* disk = Obj("disk", {500, 500}, {400, 400});
    disk->rect().localRotation = 90;
    disk->rect().localScale = {2, 2, 1};
    auto* balloon = Area<CircleCollider2D>("balloon", {100, 0}, {60, 80}, false, disk);
    // A box turned 45 degrees: the corner of its unturned square is outside it.
    auto* box = Area<BoxCollider2D>("box", {0, 0}, {100, 100});
    box->rect().localRotation = 45;
    auto* sized = Area<BoxCollider2D>("sized", {1000, 0}, {100, 100});
    sized->size = {20, 200};
    sized->offset = {30, 0};
    Frame();
    ContactWorld& w = engine.contacts();
    struct Case {
        Vec2 p;
        const Collider2D* expected;
    } cases[] = {
        {{500, 700}, balloon},   // the balloon's centre after the turn
        {{500, 759}, balloon},   // radius 30 (the smaller side) x 2
        {{500, 762}, nullptr},
        {{700, 500}, nullptr},   // where it would be unturned
        {{0, 69}, box},          // along the diagonal axis the box reaches 70.7
        {{45, 45}, nullptr},     // a corner of the unturned square
        {{1030, 95}, sized},     // the own size and offset, not the rect
        {{1000, 0}, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(w.OverlapPoint(c.p), c.expected) << c.p.x << "," << c.p.y;

    balloon->gameObject()->SetActive(false);
    EXPECT_EQ(w.OverlapPoint({500, 700}), nullptr);
    balloon->gameObject()->SetActive(true);
    box->setEnabled(false);
    EXPECT_EQ(w.OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(w.OverlapPoint({500, 700}), balloon);
}

TEST_F(ContactsTest, ClosestPointLiesOnTheBounds) {
    auto* wall = Area<BoxCollider2D>("wall", {100, 100}, {40, 200});
    struct Case {
        Vec2 p, expected;
    } cases[] = {
        {{0, 100}, {80, 100}},     // left of it: onto the left side
        {{300, 400}, {120, 200}},  // beyond a corner: the corner
        {{100, 150}, {100, 150}},  // inside: the point itself
    };
    for (const Case& c : cases) {
        Vec2 q = wall->ClosestPoint(c.p);
        EXPECT_FLOAT_EQ(q.x, c.expected.x) << c.p.x << "," << c.p.y;
        EXPECT_FLOAT_EQ(q.y, c.expected.y) << c.p.x << "," << c.p.y;
    }
}

TEST_F(ContactsTest, EnterComesOncePerTouchToBothSidesAndOnlyWithAMovingArea) {
    auto* ball = Area<CircleCollider2D>("ball", {0, 0}, {40, 40}, true);
    Area<BoxCollider2D>("wall", {200, 0}, {40, 200});
    Area<BoxCollider2D>("post", {200, 50}, {40, 40});  // overlaps the wall: two fixed areas never meet
    Frame();
    EXPECT_TRUE(Take().empty());
    Move(ball, {170, -60});  // touches the wall only
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"ball<-wall", "wall<-ball"}));
    Move(ball, {175, -60});
    Frame();
    EXPECT_TRUE(Take().empty());
    Move(ball, {0, -60});
    Frame();
    Move(ball, {170, -60});
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"ball<-wall", "wall<-ball"}));
    // Switched off and on again while overlapping: a new touch.
    ball->setEnabled(false);
    Frame();
    ball->setEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"ball<-wall", "wall<-ball"}));
}

TEST_F(ContactsTest, FastMovesAreSweptAndComeInPathOrder) {
    auto* ball = Area<CircleCollider2D>("ball", {0, 0}, {40, 40}, true);
    Area<BoxCollider2D>("star", {300, 0}, {20, 20});
    Area<BoxCollider2D>("wall", {600, 0}, {10, 300});
    Frame();
    // Straight through both in one frame, ending past the wall: the star first, then the wall.
    Move(ball, {900, 0});
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"ball<-star", "star<-ball", "ball<-wall", "wall<-ball"}));
    // Back again, but the ball's own handler switches it off at the wall: nothing after it.
    ball->gameObject()->GetComponent<EnterProbe>()->offOn = "wall";
    Move(ball, {0, 0});
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"ball<-wall"}));
}

TEST_F(ContactsTest, AStripScrollingUnderAStillAreaMeetsIt) {
    auto* ball = Area<CircleCollider2D>("ball", {0, 0}, {40, 40}, true);
    GameObject* strip = Obj("strip", {0, 0}, {2000, 400});
    Area<BoxCollider2D>("wall", {500, 0}, {10, 400}, false, strip);
    Frame();
    strip->rect().anchoredPosition.x = -1000;  // the wall runs past the ball in one frame
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"ball<-wall", "wall<-ball"}));
    // A jump that is forgotten is not swept.
    strip->rect().anchoredPosition.x = 0;
    for (Collider2D* c : {static_cast<Collider2D*>(ball), strip->child(0)->GetComponent<Collider2D>()})
        c->SyncTransform();
    Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactsTest, ThePassRunsAfterFixedUpdateAndBeforeUpdate) {
    auto* ball = Area<CircleCollider2D>("ball", {0, 0}, {40, 40}, true);
    Area<BoxCollider2D>("wall", {100, 0}, {40, 40});
    Frame();
    log.clear();
    Move(ball, {70, 0});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "ball<-wall", "wall<-ball", "Update"}));
}

}  // namespace
