// The walk grids' path search, step by step as the movers rely on it (neighbour order, ties, costs).
#include "game/sim/paths/AStar.h"

#include <algorithm>
#include <cstdlib>

namespace game {

// Searches a grid from a start cell outwards until the target turns up, then reads the path back
// through the father links. Init sets the bounds and IsBarAction the blocked cells; both must be
// in place before AStarFindWay runs. The open list holds cells to expand and the closed list those
// done, while store_ owns the nodes of both until Clear.
void AStar::Init(int sx, int sy, int ex, int ey) {
    startX = sx;
    startY = sy;
    endX = ex;
    endY = ey;
}

void AStar::Clear() {
    list_open.clear();
    list_close.clear();
    store_.clear();
}

std::optional<std::vector<GridPos>> AStar::AStarFindWay(GridPos star, GridPos target) {
    way.clear();
    Clear();
    store_.push_back(std::make_unique<Point>(Point{star.x, star.y, 0, 0, nullptr}));
    list_open.push_back(store_.back().get());
    Point* reached = nullptr;
    // Stopping as soon as the target is open still gives a shortest path: its neighbour has H =
    // 10, so the target's F equals the minimum just expanded. If start equals target, the path is
    // that one cell.
    while (!(reached = FindInOpenList(target.x, target.y))) {
        if (list_open.empty()) {
            Clear();
            return std::nullopt;
        }
        Point* current = FindMinFInOpenList();
        list_open.erase(std::find(list_open.begin(), list_open.end(), current));
        list_close.push_back(current);
        CheckPerPointWithMapFour(current, target);
    }
    for (Point* p = reached; p; p = p->fatherPoint) way.push_back({p->x, p->y});
    std::reverse(way.begin(), way.end());
    // The path holds copied coordinates, so the nodes can be freed here.
    Clear();
    return way;
}

Point* AStar::NewPoint(int x, int y, Point* father, GridPos target, bool) {
    store_.push_back(std::make_unique<Point>(Point{x, y, 0, 0, father}));
    Point* p = store_.back().get();
    // GetG reads the father's G, so the father must be set first.
    p->G = GetG(*p);
    p->H = GetH(*p, target);
    return p;
}

void AStar::CheckPerPointWithMapFour(Point* point, GridPos target) {
    for (int x = point->x - 1; x <= point->x + 1; ++x)
        for (int y = point->y - 1; y <= point->y + 1; ++y) {
            if (x < startX || x > endX || y < startY || y > endY) continue;
            if (std::abs(x - point->x) + std::abs(y - point->y) != 1) continue;
            // A barred target is never opened, so the search ends in nullopt unless it starts
            // there.
            if (IsBar(x, y) || IsInCloseList(x, y)) continue;
            if (Point* n = FindInOpenList(x, y)) {
                // An open cell changes father only for a strictly cheaper route; on a tie the
                // first one found stays.
                if (point->G + 10 < n->G) {
                    n->fatherPoint = point;
                    n->G = point->G + 10;
                }
            } else {
                list_open.push_back(NewPoint(x, y, point, target, false));
            }
        }
}

void AStar::CheckPerPointWithMapEight(Point* point, GridPos target) {
    for (int x = point->x - 1; x <= point->x + 1; ++x)
        for (int y = point->y - 1; y <= point->y + 1; ++y) {
            if (x == point->x && y == point->y) continue;
            if (x < startX || x >= endX || y < startY || y >= endY) continue;
            if (IsBar(x, y) || IsInCloseList(x, y)) continue;
            const int step = (x != point->x && y != point->y) ? 14 : 10;
            if (Point* n = FindInOpenList(x, y)) {
                if (point->G + step < n->G) {
                    n->fatherPoint = point;
                    n->G = point->G + step;
                }
            } else {
                list_open.push_back(NewPoint(x, y, point, target, true));
            }
        }
}

int AStar::GetG(const Point& p) {
    if (!p.fatherPoint) return 0;
    const Point& f = *p.fatherPoint;
    // A diagonal step costs 14, about 10 times the square root of 2.
    return f.G + ((p.x == f.x || p.y == f.y) ? 10 : 14);
}

// From (1, 2) to (4, 6) this is 10 * (3 + 4) = 70.
int AStar::GetH(const Point& p, GridPos t) { return 10 * (std::abs(t.x - p.x) + std::abs(t.y - p.y)); }

Point* AStar::FindMinFInOpenList() const {
    Point* best = nullptr;
    for (Point* p : list_open)
        if (!best || p->F() < best->F()) best = p;  // strict: the earlier of equal F wins
    return best;
}

Point* AStar::FindInOpenList(int x, int y) const {
    for (Point* p : list_open)
        if (p->x == x && p->y == y) return p;
    return nullptr;
}

bool AStar::IsInCloseList(int x, int y) const {
    for (Point* p : list_close)
        if (p->x == x && p->y == y) return true;
    return false;
}

}  // namespace game
