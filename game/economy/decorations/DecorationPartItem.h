// One slot row of the renovation list: the slot's name over a horizontal strip of its decoration cells.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "game/ui/PoolObject.h"

namespace game {

class DecorationItem;
class DecorationPartHindle;

class DecorationPartItem : public PoolObject {
public:
    static constexpr const char* kTemplate = "DecorationPartItem";
    // Where the target cell comes to rest, from the strip's left edge.
    static constexpr float kTargetInset = 30;

    void OnInit(DecorationPartHindle* data, engine::GameObject* parentList, const std::string& target);
    void OnRecycle() override;
    void OnUse(DecorationItem* item);
    void OnBuy(DecorationItem* item);

    DecorationPartHindle* data() const { return data_; }
    const std::vector<engine::Ref<DecorationItem>>& cells() const { return cells_; }
    // The cell creation is still running.
    bool creating() const;

private:
    engine::Routine CreateCells();
    void ReturnCells();
    void PlaceStrip(DecorationItem* target);
    engine::GameObject* Strip();
    void LayOut(engine::GameObject* cell, int index);

    DecorationPartHindle* data_ = nullptr;
    engine::Ref<engine::GameObject> parentList_;
    std::string target_;
    std::vector<engine::Ref<DecorationItem>> cells_;
    engine::RoutineHandle creation_{};
};

}  // namespace game
