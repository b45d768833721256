// The dining hall's walk grid, with the exit towards the door and the kitchen pass.
#pragma once
#include "game/sim/paths/PathGrid.h"

namespace game {

class PathHouseMgr : public PathGrid {
public:
    static PathHouseMgr* Inst() { return s_inst.get(); }
    engine::Ref<PathPoint> goOutPoint;
    engine::Ref<PathPoint> takePoint;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<PathHouseMgr> s_inst;
};

}  // namespace game
