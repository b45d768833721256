// What the hall and street grids share: the node table, the search, the nearest node.
#pragma once
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "game/sim/paths/AStar.h"
#include "game/sim/paths/PathPoint.h"

namespace game {

class PathGrid : public engine::Behaviour {
public:
    GridPos min{-1, 0};
    GridPos max{0, 0};
    std::vector<engine::Ref<PathPoint>> pathPoint;
    std::map<std::pair<int, int>, engine::Ref<PathPoint>> points;
    AStar aStar;

    // The nodes from cur to target, both included; empty when there is no path.
    std::vector<PathPoint*> GetPath(GridPos cur, GridPos target);
    // The node nearest to a world position; of equally near ones the later in pathPoint.
    PathPoint* GetClosestPoint(engine::Vec2 worldPos) const;
    bool IsNotMove(int x, int y) const;
    PathPoint* At(GridPos p) const;
    // Fills points from pathPoint and sets up the search (also done when the grid wakes).
    void BuildGrid();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    // The street names its upper bound mapSize.
    virtual const char* UpperBoundField() const { return "max"; }
};

}  // namespace game
