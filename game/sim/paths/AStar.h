// Shortest paths on a walk grid: four neighbours, straight steps cost 10, the open list searched in order.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace game {

struct GridPos {
    int x = 0, y = 0;
    constexpr bool operator==(const GridPos&) const = default;
};

// A search node.
struct Point {
    int x = 0, y = 0;
    int G = 0, H = 0;
    Point* fatherPoint = nullptr;
    int F() const { return G + H; }
};

class AStar {
public:
    // Inclusive bounds of the grid (the eight-neighbour rule treats the upper ones as exclusive).
    void Init(int startX, int startY, int endX, int endY);
    // The cells from start to target, both included; nullopt when the target cannot be reached.
    std::optional<std::vector<GridPos>> AStarFindWay(GridPos starPoint, GridPos targetPoint);

    void CheckPerPointWithMapFour(Point* point, GridPos target);
    // Kept for grids that allow diagonal steps; the walk grids use the four-neighbour rule.
    void CheckPerPointWithMapEight(Point* point, GridPos target);
    static int GetG(const Point& point);
    static int GetH(const Point& point, GridPos target);
    Point* FindMinFInOpenList() const;
    Point* FindInOpenList(int x, int y) const;
    bool IsInOpenList(int x, int y) const { return FindInOpenList(x, y) != nullptr; }
    bool IsInCloseList(int x, int y) const;
    bool IsBar(int x, int y) const { return IsBarAction && IsBarAction(x, y); }

    std::function<bool(int, int)> IsBarAction;
    std::vector<Point*> list_open;
    std::vector<Point*> list_close;
    std::vector<GridPos> way;
    int startX = 0, startY = 0, endX = 0, endY = 0;

private:
    Point* NewPoint(int x, int y, Point* father, GridPos target, bool diagonalCosts);
    void Clear();
    // Owns every point of the current search; the lists only point into it.
    std::vector<std::unique_ptr<Point>> store_;
};

}  // namespace game
