// Walk-grid set-up and queries.
#include "game/sim/paths/PathGrid.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateContext.h"

namespace game {

namespace {
// Turns the linked list of nodes into a table keyed by coordinate and answers path and
// nearest-node queries. Read takes the bounds and links pathPoint; on waking, BuildGrid fills
// points and gives the search its bounds and blocking test. GetPath then maps the found
// coordinates back to nodes. Later changes to pathPoint or to a node's coordinate reach the table
// only when BuildGrid runs again.
GridPos ReadPos(const engine::Json& v, GridPos def) {
    if (v.is_array() && v.size() == 2) return {v[0].get<int>(), v[1].get<int>()};
    return def;
}
}  // namespace

void PathGrid::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    if (auto it = fields.find("min"); it != fields.end()) min = ReadPos(*it, min);
    if (auto it = fields.find(UpperBoundField()); it != fields.end()) max = ReadPos(*it, max);
    if (auto it = fields.find("pathPoint"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            pathPoint.clear();
            // Objects without a PathPoint stay in the list as null; BuildGrid and GetClosestPoint
            // skip them.
            for (auto* g : list) pathPoint.emplace_back(g ? g->GetComponent<PathPoint>() : nullptr);
        });
}

void PathGrid::Awake() { BuildGrid(); }

void PathGrid::BuildGrid() {
    points.clear();
    for (auto& ref : pathPoint) {
        PathPoint* p = ref.get();
        if (!p) continue;
        auto key = std::make_pair(p->point.x, p->point.y);
        if (points.count(key))
            engine::Log::Errorf("walk grid {}: two nodes at ({}, {})", gameObject()->name(), key.first, key.second);
        // On a duplicate coordinate the later node replaces the earlier one.
        points[key] = p;
    }
    aStar.Init(min.x, min.y, max.x, max.y);
    // Cells without a node are barred, so the search can only pass through coordinates found in
    // points.
    aStar.IsBarAction = [this](int x, int y) { return IsNotMove(x, y); };
}

bool PathGrid::IsNotMove(int x, int y) const { return points.find({x, y}) == points.end(); }

PathPoint* PathGrid::At(GridPos p) const {
    auto it = points.find({p.x, p.y});
    return it == points.end() ? nullptr : it->second.get();
}

std::vector<PathPoint*> PathGrid::GetPath(GridPos cur, GridPos target) {
    std::vector<PathPoint*> out;
    auto way = aStar.AStarFindWay(cur, target);
    // An empty result makes Mover walk straight to its goal.
    if (!way) return out;
    for (GridPos g : *way)
        if (PathPoint* p = At(g)) out.push_back(p);
    return out;
}

// Scans pathPoint rather than points, so nodes replaced in the table still count. Null only when
// there are no live nodes.
PathPoint* PathGrid::GetClosestPoint(engine::Vec2 worldPos) const {
    PathPoint* best = nullptr;
    float bestDist = 0;
    for (auto& ref : pathPoint) {
        PathPoint* p = ref.get();
        if (!p) continue;
        float d = engine::Vec2::Distance(p->rect().WorldPosition(), worldPos);
        if (!best || d <= bestDist) {
            best = p;
            bestDist = d;
        }
    }
    return best;
}

}  // namespace game
