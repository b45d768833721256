// Walks a character along a walk grid: nearest node first, node to node at a fixed speed, facing its way and
// taking each node's drawing order; optionally on to a table's service spot.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "engine/ui/Canvas.h"
#include "game/sim/paths/PathPoint.h"

namespace game {

class Table;
class PathGrid;

class Mover : public engine::Behaviour {
public:
    std::vector<engine::Ref<PathPoint>> movePath;
    int moveIndex = 0;
    engine::Vec3 targetPos;
    engine::Ref<Table> target;
    std::function<void()> moveEnd;
    std::function<void(bool)> moveAnim;
    engine::Ref<engine::Canvas> canvas;
    float speed = 200;
    bool isOut = false;

    void MoveToPoint(PathPoint* point, std::function<void()> action);
    void MoveToServicePoint(Table* table, std::function<void()> action);
    void SetFace(bool isLeft);
    bool IsMove() const { return isMove_; }
    // False freezes the walk where it is (no arrival call); true resumes it towards the same goal.
    void IsMove(bool value);
    // The grid this mover walks on (street when isOut).
    PathGrid* Grid() const;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void GoToGoal(int i);
    // The anchored position (in this character's parent) that puts it on another object's pivot.
    engine::Vec3 AnchoredAt(const engine::RectTransform& other) const;
    bool isMove_ = false;
};

}  // namespace game
