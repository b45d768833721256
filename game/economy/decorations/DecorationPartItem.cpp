// Renovation row. Cells come from the pool under "DecorationItem"; a new chain length rebuilds them over a
// few frames, two cells a frame, so a long list opens without a stall.
#include "game/economy/decorations/DecorationPartItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/DataManager.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationItem.h"
#include "game/economy/decorations/DecorationPartHindle.h"
#include "game/economy/staff/StaffSprites.h"
#include "game/ui/PoolManager.h"
#include "game/ui/ScrollHelper.h"

namespace game {

// Fills one slot's row with a cell per decoration of the slot's chain and keeps the cells' states
// in step as pieces are bought or used. OnInit either refreshes the cells already there or starts
// CreateCells, and both finish by placing the strip so that the target cell is in view. The
// routine and cells_ outlive the call, so a reused row stops the old routine before it takes new
// data, and OnRecycle gives the cells back. OnUse and OnBuy change only what cells show; the
// dialog writes the slot itself.
LK_REGISTER_COMPONENT(DecorationPartItem);

namespace {
constexpr float kCellGap = 24;
constexpr float kStripPad = 20;
}  // namespace

engine::GameObject* DecorationPartItem::Strip() { return gameObject()->FindChild("Strip/Content"); }

// The handle stays set after the routine has ended by itself, so the scheduler is asked whether it
// still runs; with no current scheduler the answer is false.
bool DecorationPartItem::creating() const {
    engine::RoutineScheduler* s = engine::RoutineScheduler::Current();
    return creation_ && s && s->IsRunning(creation_);
}

void DecorationPartItem::OnInit(DecorationPartHindle* data, engine::GameObject* parentList, const std::string& target) {
    data_ = data;
    parentList_ = parentList;
    target_ = target;
    if (!data) return;
    StaffSprites::SetText(gameObject()->FindChild("Header/Title"), data->data.part);
    // A routine left from the previous slot would go on adding cells to cells_ behind the new
    // data.
    if (creation_) StopRoutine(creation_);
    creation_ = {};
    const std::vector<std::string>& chain = data->Chain();
    // Cell positions depend on index and cell width, not on the slot, so with an equal count the
    // cells stay where they are and only take new data.
    if (cells_.size() != chain.size()) {
        creation_ = StartRoutine(CreateCells());
        return;
    }
    Decoration* decorations = DataManager::GetModle<Decoration>();
    DecorationItem* targetCell = nullptr;
    for (size_t i = 0; i < cells_.size(); ++i) {
        DecorationItem* cell = cells_[i].get();
        if (!cell) continue;
        const bool isTarget = !target.empty() && chain[i] == target;
        cell->OnInit(decorations->GetDecoration(chain[i]), data->GetDecoration(), this, isTarget);
        cell->gameObject()->setName(chain[i]);
        if (isTarget) targetCell = cell;
    }
    PlaceStrip(targetCell);
}

void DecorationPartItem::LayOut(engine::GameObject* cell, int index) {
    engine::RectTransform& r = cell->rect();
    r.anchorMin = {0, 0.5f};
    r.anchorMax = {0, 0.5f};
    r.pivot = {0, 0.5f};
    const float w = r.sizeDelta.x;
    // With a cell width of 200, index 2 sits at 20 + 2 * 224 = 468 and the strip grows to 40 + 600
    // + 48 = 688, which leaves the same 20 after the last cell.
    r.anchoredPosition = {kStripPad + index * (w + kCellGap), 0, r.anchoredPosition.z};
    if (engine::GameObject* strip = Strip()) {
        const float width = kStripPad * 2 + (index + 1) * w + index * kCellGap;
        strip->rect().sizeDelta = {width, strip->rect().sizeDelta.y};
    }
}

engine::Routine DecorationPartItem::CreateCells() {
    ReturnCells();
    DecorationPartHindle* data = data_;
    engine::GameObject* strip = Strip();
    if (!data || !strip) co_return;
    Decoration* decorations = DataManager::GetModle<Decoration>();
    DecorationItem* targetCell = nullptr;
    // Copied into the routine, so the loop holds no reference into the slot's chain across its
    // waits.
    const std::vector<std::string> chain = data->Chain();
    for (size_t i = 0; i < chain.size(); ++i) {
        engine::GameObject* go = PoolManager::CreateSceneObjectByPool(DecorationItem::kTemplate, strip);
        if (!go) continue;
        go->setName(chain[i]);
        LayOut(go, static_cast<int>(i));
        auto* cell = go->GetComponent<DecorationItem>();
        if (cell) {
            const bool isTarget = !target_.empty() && chain[i] == target_;
            cell->OnInit(decorations->GetDecoration(chain[i]), data->GetDecoration(), this, isTarget);
            if (isTarget) targetCell = cell;
            cells_.emplace_back(cell);
        }
        // Vertical drags on a cell go to the outer list, sideways ones to this row's strip.
        if (auto* helper = go->GetComponent<ScrollHelper>()) {
            helper->content = parentList_.get();
            helper->scrollRect = gameObject()->FindChild("Strip");
        }
        // Waits after each odd index: five cells are made as 2, 2 and 1 over three frames.
        if (i % 2 == 1) co_await engine::NextFrame();
    }
    PlaceStrip(targetCell);
}

void DecorationPartItem::PlaceStrip(DecorationItem* target) {
    engine::GameObject* strip = Strip();
    if (!strip) return;
    // A target cell at 468 gives 30 - 468 = -438, which puts its left edge 30 from the strip's;
    // with no target the strip goes back to its start.
    const float x = target ? kTargetInset - target->gameObject()->rect().anchoredPosition.x : 0;
    strip->rect().anchoredPosition = {x, 0, strip->rect().anchoredPosition.z};
}

void DecorationPartItem::ReturnCells() {
    for (auto& ref : cells_)
        if (DecorationItem* cell = ref.get()) {
            // While shown the cell carries a decoration id as its name; it gets the template name
            // back before it returns to the pool.
            cell->gameObject()->setName(DecorationItem::kTemplate);
            PoolManager::DestoryByRecycle(cell->gameObject());
        }
    cells_.clear();
}

void DecorationPartItem::OnRecycle() {
    if (creation_) StopRoutine(creation_);
    creation_ = {};
    ReturnCells();
}

// Must run before the slot takes the new id, because the cell to reset is found through the id the
// slot still holds. Using the piece already in use sets it to Own and then back to Using.
void DecorationPartItem::OnUse(DecorationItem* item) {
    if (!data_) return;
    for (auto& ref : cells_)
        if (DecorationItem* cell = ref.get(); cell && cell->data() && cell->data()->data.id == data_->GetDecoration())
            cell->ShowState(DecorationItem::State::Own);
    if (item) item->ShowState(DecorationItem::State::Using);
}

void DecorationPartItem::OnBuy(DecorationItem* item) {
    // Written as i + 1 < size so that an empty row does not wrap the unsigned size; the last cell
    // has no successor to open.
    for (size_t i = 0; i + 1 < cells_.size(); ++i)
        if (cells_[i].get() == item) {
            if (DecorationItem* next = cells_[i + 1].get()) next->ShowState(DecorationItem::State::Price);
            return;
        }
}

}  // namespace game
