// The street's walk grid: where groups appear and leave, the middle where they decide, the door.
#pragma once
#include <vector>

#include "game/sim/paths/PathGrid.h"

namespace game {

class PathOutMgr : public PathGrid {
public:
    static PathOutMgr* Inst() { return s_inst.get(); }
    std::vector<engine::Ref<PathPoint>> spwanPoint;
    engine::Ref<PathPoint> centerPoint;
    engine::Ref<PathPoint> doorPoint;
    std::vector<engine::Ref<PathPoint>> initPoint;

    GridPos mapSize() const { return max; }
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    const char* UpperBoundField() const override { return "mapSize"; }

private:
    static inline engine::Ref<PathOutMgr> s_inst;
};

}  // namespace game
