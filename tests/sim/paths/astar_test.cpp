// The walk grids' search: path shapes and tie-breaking on small grids, blocked and out-of-bounds cells.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "game/sim/paths/AStar.h"

using game::AStar;
using game::GridPos;

namespace {

// A grid drawn as text, top row = highest y: '.' walkable, '#' no node.
struct Grid {
    std::set<std::pair<int, int>> open;
    AStar search;
    Grid(std::initializer_list<const char*> rows, int minX = 0, int minY = 0, int maxX = -1, int maxY = -1) {
        int h = static_cast<int>(rows.size()), w = 0, y = h - 1;
        for (const char* r : rows) {
            std::string s(r);
            w = std::max(w, static_cast<int>(s.size()));
            for (int x = 0; x < static_cast<int>(s.size()); ++x)
                if (s[x] == '.') open.insert({x, y});
            --y;
        }
        search.Init(minX, minY, maxX < 0 ? w - 1 : maxX, maxY < 0 ? h - 1 : maxY);
        search.IsBarAction = [this](int x, int y) { return !open.count({x, y}); };
    }
    std::string Way(GridPos a, GridPos b) {
        auto way = search.AStarFindWay(a, b);
        if (!way) return "none";
        std::string s;
        for (GridPos p : *way) s += (s.empty() ? "" : " ") + std::to_string(p.x) + "," + std::to_string(p.y);
        return s;
    }
};

TEST(AStarTest, PathShapesFollowTheNeighbourOrderAndTheEarlierOfEqualCosts) {
    struct Case {
        const char* why;
        std::initializer_list<const char*> rows;
        GridPos from, to;
        const char* way;
    };
    const Case cases[] = {
        // Every open point ties on F here; the first added (the y+1 step before the x+1 step) goes first,
        // so the walk climbs the column before it turns along the row.
        {"open square", {"...", "...", "..."}, {0, 0}, {2, 2}, "0,0 0,1 0,2 1,2 2,2"},
        // Going down-left the x-1 neighbour is added first: the row comes before the column.
        {"open square, reversed", {"...", "...", "..."}, {2, 2}, {0, 0}, "2,2 1,2 0,2 0,1 0,0"},
        // A wall with one gap: the only way is through it.
        {"gap in a wall", {"...", "#.#", "..."}, {0, 0}, {0, 2}, "0,0 1,0 1,1 1,2 0,2"},
        {"same cell", {"..."}, {1, 0}, {1, 0}, "1,0"},
        {"unreachable", {".#."}, {0, 0}, {2, 0}, "none"},
        // A U-turn around a block: the straight cells nearer the target come first but lead nowhere.
        {"around a block", {"....", ".##.", ".#..", ".#.."}, {2, 0}, {0, 0}, "2,0 2,1 3,1 3,2 3,3 2,3 1,3 0,3 0,2 0,1 0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Grid g(c.rows);
        EXPECT_EQ(g.Way(c.from, c.to), c.way);
        EXPECT_TRUE(g.search.list_open.empty() && g.search.list_close.empty());
    }
}

TEST(AStarTest, CellsOutsideTheBoundsAreNeverEntered) {
    // The only way round runs through x = 3, which is walkable but beyond the upper bound.
    Grid g({"....", "###.", "...."}, 0, 0, 2, 2);
    EXPECT_EQ(g.Way({0, 0}, {0, 2}), "none");
    Grid wide({"....", "###.", "...."}, 0, 0, 3, 2);
    EXPECT_EQ(wide.Way({0, 0}, {0, 2}), "0,0 1,0 2,0 3,0 3,1 3,2 2,2 1,2 0,2");
}

TEST(AStarTest, CostsAreTenAStepAndFourteenDiagonally) {
    game::Point root{1, 1, 20, 0, nullptr};
    game::Point straight{1, 2, 0, 0, &root}, diagonal{2, 2, 0, 0, &root};
    EXPECT_EQ(AStar::GetG(root), 0);
    EXPECT_EQ(AStar::GetG(straight), 30);
    EXPECT_EQ(AStar::GetG(diagonal), 34);
    EXPECT_EQ(AStar::GetH(straight, {4, -1}), 60);
    // The eight-neighbour rule treats the upper bounds as exclusive: from (1,1) on a 0..2 grid only cells
    // with x, y < 2 are added.
    Grid g({"...", "...", "..."});
    game::Point p{1, 1, 0, 0, nullptr};
    g.search.CheckPerPointWithMapEight(&p, {2, 2});
    std::set<std::pair<int, int>> added;
    for (auto* q : g.search.list_open) added.insert({q->x, q->y});
    EXPECT_EQ(added, (std::set<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}}));
}

}  // namespace
