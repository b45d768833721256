// Guests on the headless game with only the starting tables: arrivals at the arrival rate, the free tables
// filled, the bench queue with its patience and the full sign, walking away, and the group states.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/sim/SimHooks.h"
#include "game/sim/guests/GuestGroup.h"
#include "game/sim/paths/PathHouseMgr.h"
#include "game/sim/paths/PathOutMgr.h"
#include "game/sim/rooms/RoomMgr.h"
#include "tests/sim/RoomsGame.h"

using namespace game;
using State = Guest::State;

namespace {

// Watches every group from the frame it appears: when, and the states it went through.
struct GroupLog {
    struct Entry {
        engine::Ref<GuestGroup> group;
        double bornAt = 0;
        int people = 0;
        std::vector<State> states;
        double waitFrom = -1, waitUntil = -1;
        bool gone = false;
    };
    std::vector<Entry> entries;
    double now = 0;

    void Watch(OrderMgr* m) {
        for (GuestGroup* g : m->Groups()) {
            auto it = std::find_if(entries.begin(), entries.end(), [g](const Entry& e) { return e.group.get() == g; });
            if (it == entries.end()) {
                entries.push_back({g, now, g->peopleNum, {}});
                it = entries.end() - 1;
            }
            if (it->states.empty() || it->states.back() != g->state) {
                if (g->state == State::Wait) it->waitFrom = now;
                if (!it->states.empty() && it->states.back() == State::Wait) it->waitUntil = now;
                it->states.push_back(g->state);
            }
        }
        for (auto& e : entries)
            if (!e.group) e.gone = true;
    }
    void Run(lk_test::HeadlessGame& game, OrderMgr* m, double seconds) {
        const double end = now + seconds;
        while (now < end) {
            game.Step();
            now += lk_test::HeadlessGame::kFrame;
            Watch(m);
        }
    }
    bool Went(const Entry& e, std::initializer_list<State> path) const {
        return std::search(e.states.begin(), e.states.end(), path.begin(), path.end()) != e.states.end();
    }
};

class GuestFlowTest : public lktest::RoomsGameTest {};

TEST_F(GuestFlowTest, ReturningStartShowsTheHallWithThreeGroupsWalking) {
    EXPECT_EQ(RoomMgr::Inst()->curRoom, Room::HouseIn);
    EXPECT_EQ(orders->Groups().size(), 3u);
    for (GuestGroup* g : orders->Groups()) EXPECT_EQ(g->state, State::OutWalk);
    // Only the two free tables for four and the first bench come with a new restaurant.
    int unlocked = 0;
    for (auto& t : orders->tables) unlocked += t->IsUnlock() ? 1 : 0;
    EXPECT_EQ(unlocked, 2);
    EXPECT_TRUE(orders->waitTables[0]->IsUnlock());
    EXPECT_FALSE(orders->waitTables[1]->IsUnlock());
}

TEST_F(GuestFlowTest, GroupsArriveFillTheTablesQueueAndGiveUp) {
    GroupLog log;
    log.Watch(orders);
    log.Run(*game, orders, 75);
    // Arrivals: the first 3 s after the simulation starts, then every 10 s (no arrival bonus yet).
    std::vector<double> born;
    for (auto& e : log.entries)
        if (e.bornAt > 0) born.push_back(e.bornAt);
    ASSERT_GE(born.size(), 7u);
    EXPECT_NEAR(born[0], 3, 0.1);
    for (size_t i = 1; i < born.size(); ++i) EXPECT_NEAR(born[i] - born[i - 1], 10, 0.1) << i;

    // Both free tables got a group that sat down and ordered; nobody serves, so they stay.
    EXPECT_EQ(orders->tables[0]->state, Table::State::Order);
    EXPECT_EQ(orders->tables[1]->state, Table::State::Order);
    int seated = 0, queued = 0, walkedAway = 0;
    for (auto& e : log.entries) {
        if (log.Went(e, {State::OutWalk, State::Sit})) ++seated;
        if (log.Went(e, {State::OutWalk, State::Wait, State::OutWalk})) {
            ++queued;
            // Patience: 2 s a head, counted from the moment the last member sat on the bench.
            EXPECT_NEAR(e.waitUntil - e.waitFrom, 2.0 * e.people, 0.05);
        }
        if (e.gone && e.states == std::vector<State>{State::OutWalk}) ++walkedAway;
    }
    EXPECT_EQ(seated, 2);
    EXPECT_GE(queued, 1);
    EXPECT_GE(walkedAway, 1);
}

TEST_F(GuestFlowTest, TheFullSignShowsExactlyWhileTheOnlyBenchIsTaken) {
    GroupLog log;
    bool sawFull = false, sawBenchTaken = false;
    for (int i = 0; i < 60 * 40; ++i) {
        log.Run(*game, orders, lk_test::HeadlessGame::kFrame);
        const bool taken = orders->waitTables[0]->state == TableWait::State::Sit;
        sawBenchTaken |= taken;
        // The second bench is still locked, so the queue is full exactly while the first is taken.
        EXPECT_EQ(orders->fullTip->activeSelf(), taken) << "at " << log.now;
        sawFull |= orders->fullTip->activeSelf();
    }
    EXPECT_TRUE(sawBenchTaken && sawFull);
}

TEST_F(GuestFlowTest, PatienceGrowsWithTheWaitBonus) {
    auto saved = SimHooks::Get().countFunc;
    SimHooks::Get().countFunc = [](DecorationFunc f) { return f == DecorationFunc::UpWaitTime ? 0.5f : 0.0f; };
    GroupLog log;
    log.Watch(orders);
    log.Run(*game, orders, 60);
    SimHooks::Get().countFunc = saved;
    int measured = 0;
    for (auto& e : log.entries)
        if (e.waitFrom >= 0 && e.waitUntil >= 0) {
            EXPECT_NEAR(e.waitUntil - e.waitFrom, 3.0 * e.people, 0.05) << e.people << " guests";
            ++measured;
        }
    EXPECT_GE(measured, 1);
}

TEST_F(GuestFlowTest, ArrivalBonusShortensTheIntervalAtEachArrival) {
    auto saved = SimHooks::Get().countFunc;
    float bonus = 0.3f;
    SimHooks::Get().countFunc = [&](DecorationFunc f) { return f == DecorationFunc::UpGuestSpeed ? bonus : 0.0f; };
    GroupLog log;
    log.Watch(orders);
    log.Run(*game, orders, 25);
    std::vector<double> born;
    for (auto& e : log.entries)
        if (e.bornAt > 0) born.push_back(e.bornAt);
    ASSERT_GE(born.size(), 3u);
    EXPECT_NEAR(born[0], 3, 0.1);
    EXPECT_NEAR(born[1] - born[0], 7, 0.1);
    EXPECT_NEAR(born[2] - born[1], 7, 0.1);
    // A bonus of 1 or more: a group every frame.
    bonus = 1;
    log.Run(*game, orders, 8);  // the interval set at the last 0.3 arrival runs out first
    size_t before = log.entries.size();
    log.Run(*game, orders, 10 * lk_test::HeadlessGame::kFrame);
    EXPECT_EQ(log.entries.size() - before, 10u);
    SimHooks::Get().countFunc = saved;
}

TEST_F(GuestFlowTest, GoServicePosLooksAtABusyTableOrTheDefault) {
    EXPECT_FLOAT_EQ(orders->GetGoServicePos(), -900);
    for (int i = 0; i < 60 * 40 && orders->tables[0]->state == Table::State::Empty; ++i) game->Step();
    Table* busy = orders->tables[0].get();
    ASSERT_NE(busy->state, Table::State::Empty);
    if (orders->tables[1]->state == Table::State::Empty)
        EXPECT_FLOAT_EQ(orders->GetGoServicePos(), -busy->rect().anchoredPosition.x);
    else
        for (int k = 0; k < 10; ++k) {
            float x = orders->GetGoServicePos();
            EXPECT_TRUE(x == -busy->rect().anchoredPosition.x || x == -orders->tables[1]->rect().anchoredPosition.x);
        }
}

TEST_F(GuestFlowTest, TheTutorialGuestComesAloneFromTheDoorToTheFirstFreeTable) {
    GuestGroup* g = orders->SpawnGuest(true);
    ASSERT_NE(g, nullptr);
    orders->SetGuestSpeed(100);  // as the tutorial does right after: its guest is not out yet
    EXPECT_EQ(g->peopleNum, 1);
    EXPECT_EQ(g->state, State::Walk);
    EXPECT_EQ(g->targetTable.get(), orders->tables[0].get());
    EXPECT_EQ(orders->tables[0]->state, Table::State::WaitGuest);
    game->Step(2);
    ASSERT_EQ(g->guests.size(), 1u);
    EXPECT_FLOAT_EQ(g->guests[0]->GetMover()->speed, 100);
    for (int i = 0; i < 60 * 40 && g->state != State::Sit; ++i) game->Step();
    EXPECT_EQ(g->state, State::Sit);
    EXPECT_EQ(orders->tables[0]->state, Table::State::Order);
}

TEST_F(GuestFlowTest, WalksNeverCrossATableOrABench) {
    // Every step between neighbouring nodes, sampled along its length, stays off every table top and bench
    // (all of them, bought or not: any may stand there later).
    auto top = [](BaseTable* t) {
        engine::Rect r = t->table->rect().WorldRect();
        return engine::Rect{r.x + 8, r.y + 8, r.width - 16, r.height - 16};
    };
    std::vector<engine::Rect> hall, street;
    for (auto& t : orders->tables) hall.push_back(top(t->table.get()));
    for (auto& b : orders->waitTables) street.push_back(top(b.get()));
    int steps = 0;
    for (auto [grid, tops] : {std::pair<PathGrid*, std::vector<engine::Rect>*>{PathHouseMgr::Inst(), &hall},
                              std::pair<PathGrid*, std::vector<engine::Rect>*>{PathOutMgr::Inst(), &street}})
        for (auto& p : grid->pathPoint)
            for (GridPos d : {GridPos{1, 0}, GridPos{0, 1}}) {
                PathPoint* q = grid->At({p->point.x + d.x, p->point.y + d.y});
                if (!q) continue;
                ++steps;
                engine::Vec2 a = p->rect().WorldPosition(), b = q->rect().WorldPosition();
                for (int k = 0; k <= 20; ++k) {
                    engine::Vec2 at = engine::Vec2::Lerp(a, b, k / 20.0f);
                    for (size_t t = 0; t < tops->size(); ++t)
                        EXPECT_FALSE((*tops)[t].Contains(at)) << p->name() << " -> " << q->name() << " crosses " << t;
                }
            }
    EXPECT_GT(steps, 100);
}

TEST_F(GuestFlowTest, WalkGridsAreConnectedAndEveryTableHasItsNodes) {
    for (PathGrid* grid : {static_cast<PathGrid*>(PathHouseMgr::Inst()), static_cast<PathGrid*>(PathOutMgr::Inst())}) {
        ASSERT_NE(grid, nullptr);
        PathPoint* first = grid->pathPoint.front().get();
        for (auto& p : grid->pathPoint) EXPECT_FALSE(grid->GetPath(first->point, p->point).empty()) << p->name();
    }
    for (auto& t : orders->tables) {
        ASSERT_TRUE(t->clothPathPoint && t->serviceTra) << t->name();
        EXPECT_EQ(t->table->sitPos.size(), 4u);
        // The service spot stands beside the node the mover ends its grid walk on.
        engine::Vec2 d = t->serviceTra->rect().WorldPosition() - t->clothPathPoint->rect().WorldPosition();
        EXPECT_LT(d.Length(), 160) << t->name();
    }
    for (auto& b : orders->waitTables) ASSERT_TRUE(b->closePoint) << b->name();
    EXPECT_EQ(PathOutMgr::Inst()->spwanPoint.size(), 3u);
    EXPECT_GE(PathOutMgr::Inst()->initPoint.size(), 3u);
}

}  // namespace
