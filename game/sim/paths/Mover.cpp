// Character movement on the walk grids.
#include "game/sim/paths/Mover.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/sim/paths/PathHouseMgr.h"
#include "game/sim/paths/PathOutMgr.h"
#include "game/sim/tables/Table.h"

namespace game {

// Walks a character by moving its anchored position toward one goal at a time. MoveToPoint builds
// movePath from the grid and starts the first leg. GoToGoal sets the goal, facing and drawing
// order for one index, and FixedUpdate steps toward targetPos, then moves on to the next index or
// stops and calls moveEnd. These share movePath, moveIndex, targetPos and target, so a change to
// one of them must fit the others.
LK_REGISTER_COMPONENT(Mover);

void Mover::Read(const engine::Json& fields, engine::TemplateContext&) {
    speed = fields.value("speed", speed);
    isOut = fields.value("isOut", isOut);
}

void Mover::Awake() {
    // A canvas assigned before waking is kept. Without one the walk still works and GoToGoal
    // leaves the drawing order alone.
    if (!canvas) canvas = gameObject()->GetComponent<engine::Canvas>();
}

void Mover::IsMove(bool value) {
    isMove_ = value;
    // Told on every call, even when the value has not changed.
    if (moveAnim) moveAnim(value);
}

PathGrid* Mover::Grid() const {
    // Read anew for each walk, so changing isOut takes effect at the next MoveToPoint. The result
    // may be null.
    if (isOut) return PathOutMgr::Inst();
    return PathHouseMgr::Inst();
}

engine::Vec3 Mover::AnchoredAt(const engine::RectTransform& other) const {
    const engine::RectTransform& r = rect();
    engine::Vec2 delta = other.WorldPosition() - r.WorldPosition();
    // Walk layers are unscaled children of their room strip; divide by the parent's scale all the same.
    engine::Vec2 scale{1, 1};
    if (engine::GameObject* p = gameObject()->parent()) {
        // The lengths of the parent's transformed unit axes give its scale whatever its rotation.
        // With a parent scale of 2, a world offset of 10 becomes 5 anchored units; a zero scale
        // counts as 1 to avoid dividing by zero.
        engine::Affine2D m = p->rect().WorldMatrix();
        engine::Vec2 o = m.Apply({0, 0}), ux = m.Apply({1, 0}), uy = m.Apply({0, 1});
        scale = {engine::Vec2::Distance(o, ux), engine::Vec2::Distance(o, uy)};
        if (scale.x <= 0) scale.x = 1;
        if (scale.y <= 0) scale.y = 1;
    }
    return {r.anchoredPosition.x + delta.x / scale.x, r.anchoredPosition.y + delta.y / scale.y, 0};
}

void Mover::MoveToPoint(PathPoint* point, std::function<void()> action) {
    // With no grid or no goal the path stays empty: GoToGoal then aims at the current position,
    // and the next FixedUpdate ends the walk and still calls moveEnd.
    movePath.clear();
    PathGrid* grid = Grid();
    if (grid && point) {
        PathPoint* start = grid->GetClosestPoint(rect().WorldPosition());
        std::vector<PathPoint*> path;
        if (start) path = grid->GetPath(start->point, point->point);
        if (path.empty()) {
            // A grid is authored connected; if a node was left out, walk straight to the goal rather than stall.
            engine::Log::Warningf("{}: no walk path from ({}, {}) to ({}, {}); walking straight there",
                                  gameObject()->name(), start ? start->point.x : 0, start ? start->point.y : 0,
                                  point->point.x, point->point.y);
            path.push_back(point);
        }
        for (PathPoint* p : path) movePath.emplace_back(p);
        if (movePath.size() > 1) {
            // Standing between the first and second node already: do not walk back to the first.
            engine::Vec3 p0 = AnchoredAt(movePath[0]->rect());
            engine::Vec3 p1 = AnchoredAt(movePath[1]->rect());
            // Both vectors point at the first node, one from the character and one from the second
            // node. With nodes at x 0 and 100, a character at 30 gives -30 and -100, angle 0, so
            // the first node is dropped; at -30 the angle is 180 and it stays.
            engine::Vec2 a{p0.x - rect().anchoredPosition.x, p0.y - rect().anchoredPosition.y};
            engine::Vec2 b{p0.x - p1.x, p0.y - p1.y};
            float la = a.Length(), lb = b.Length();
            float angle = 0;
            if (la > 1e-6f && lb > 1e-6f) {
                // Rounding can push the cosine just past 1, where acos has no result, hence the
                // clamp below.
                float c = (a.x * b.x + a.y * b.y) / (la * lb);
                angle = std::acos(std::fmax(-1.0f, std::fmin(1.0f, c))) * 57.29578f;
            }
            if (angle < 90) movePath.erase(movePath.begin());
        }
    } else if (!point) {
        engine::Log::Warningf("{}: walk asked with no goal", gameObject()->name());
    }
    // A table left from an earlier service walk would add an extra leg to this one.
    target.Reset();
    moveEnd = std::move(action);
    IsMove(true);
    GoToGoal(0);
}

void Mover::MoveToServicePoint(Table* table, std::function<void()> action) {
    MoveToPoint(table ? table->clothPathPoint.get() : nullptr, std::move(action));
    // Set after MoveToPoint, which clears it. With a target, FixedUpdate allows one index past the
    // nodes: three nodes give goals 0, 1 and 2, then 3 for the service spot.
    target = table;
    // The first goal may be the service spot itself when the path is empty.
    if (movePath.empty()) GoToGoal(0);
}

void Mover::GoToGoal(int i) {
    const int n = static_cast<int>(movePath.size());
    // The current position is the fallback, so an index with neither node nor service spot makes a
    // leg of zero length.
    engine::Vec3 goal = rect().anchoredPosition;
    if (i < n && movePath[i]) goal = AnchoredAt(movePath[i]->rect());
    else if (target && target->serviceTra) goal = AnchoredAt(target->serviceTra->rect());
    targetPos = {goal.x, goal.y, 0};
    const float x = rect().anchoredPosition.x;
    SetFace(goal.x <= x);
    moveIndex = i;
    if (engine::Canvas* c = canvas.get()) {
        // Both directions use the order of the leg's left node: going right that is the node being
        // left, going left the one being approached. A first leg to the right has no earlier node
        // and keeps the current order.
        if (goal.x >= x) {
            if (i >= 1 && i - 1 < n && movePath[i - 1]) c->sortingOrder = movePath[i - 1]->sort;
        } else if (i < n && movePath[i]) {
            c->sortingOrder = movePath[i]->sort;
        }
    }
}

void Mover::SetFace(bool isLeft) { rect().localScale = isLeft ? engine::Vec3{1, 1, 1} : engine::Vec3{-1, 1, 1}; }

void Mover::FixedUpdate() {
    if (!isMove_) return;
    engine::Vec3& pos = rect().anchoredPosition;
    engine::Vec3 d = targetPos - pos;
    float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    float step = speed * engine::Time::fixedDeltaTime();
    // Snapping avoids overshooting, and the zero test avoids dividing by zero when step is 0 too.
    if (dist <= step || dist <= 0) pos = targetPos;
    else pos = pos + d * (step / dist);
    d = targetPos - pos;
    // Within one unit counts as arrived: 4.5 units away with a step of 4 leaves 0.5, and the next
    // leg starts from there.
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > 1) return;
    const int n = static_cast<int>(movePath.size());
    const int last = target ? n : n - 1;
    if (moveIndex + 1 > last) {
        // Stopped before the callback runs, so a walk started by the callback is not switched off
        // again.
        IsMove(false);
        if (moveEnd) {
            // The arrival may start the next walk at once; keep this one's callback alive while it runs.
            auto done = moveEnd;
            done();
        }
        return;
    }
    GoToGoal(moveIndex + 1);
}

}  // namespace game
