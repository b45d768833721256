// The backyard's plots and seed pop-up.
#include "game/sim/farm/BackyardFarm.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateContext.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITweens.h"
#include "game/economy/UiLinks.h"
#include "game/sim/farm/CropHindle.h"
#include "game/sim/farm/CropItem.h"
#include "game/sim/farm/Land.h"
#include "game/sim/rooms/House.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/ui/UIManager.h"

namespace game {

// Ties the backyard's plots to the seed pop-up. A tapped plot calls OnSeed, which places and opens
// the pop-up and remembers the plot in selectLand; OnSeedType then plants there, or Btn_SeedCancel
// gives the plot back, and both clear selectLand. While selectLand is null, those two calls do
// nothing. The remaining queries scan the plots afresh, so no separate count of crops has to be
// kept in step.
LK_REGISTER_COMPONENT(BackyardFarm);

void BackyardFarm::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    uilinks::LinkList(f, ctx, "lands", lands);
    uilinks::Link(f, ctx, "seedPanel", seedPanel);
    uilinks::Link(f, ctx, "seedSelect", seedSelect);
    uilinks::Link(f, ctx, "seedCancel", seedCancel);
    uilinks::LinkList(f, ctx, "seedItems", seedItems);
    if (auto it = f.find("screenInset"); it != f.end() && it->is_array() && it->size() == 2) {
        insetLeft = (*it)[0].get<float>();
        insetRight = (*it)[1].get<float>();
    }
}

void BackyardFarm::Awake() { s_inst.Reset(this); }

// Clears the shared pointer only if it still names this object, so a later instance that replaced
// it in Awake stays reachable.
void BackyardFarm::OnDestroy() {
    if (s_inst.get() == this) s_inst.Reset();
}

void BackyardFarm::Start() {
    if (engine::Button* b = seedCancel.get()) {
        engine::Ref<BackyardFarm> self(this);
        b->onClick.Add([self] {
            if (self) self->Btn_SeedCancel();
        });
    }
}

Backyard* BackyardFarm::Room() const {
    if (!room_) room_ = gameObject()->GetComponent<Backyard>();
    return room_.get();
}

bool BackyardFarm::IsUnlock() const {
    Backyard* room = Room();
    return room && room->isUnlock;
}

void BackyardFarm::UpdateBubbles() {
    if (RoomMgr* rooms = RoomMgr::Inst())
        if (BaseRoom* yard = rooms->GetRoom(Room::Backyard)) yard->OnTipUpdate();
}

void BackyardFarm::OnInit() {
    selectLand = nullptr;
    uilinks::SetActive(seedPanel, false);
    // The position in lands becomes the plot's storage key, so reordering the list would move
    // saved crops to other plots.
    for (size_t i = 0; i < lands.size(); ++i)
        if (Land* l = lands[i].get()) l->OnInit(static_cast<int>(i), this);
    for (auto& item : seedItems)
        if (CropItem* c = item.get()) {
            c->backyard = this;
            c->OnInit();
        }
    UpdateBubbles();
}

void BackyardFarm::ShowUpdate() {
    for (auto& item : seedItems)
        if (CropItem* c = item.get()) c->ShowUpdate();
}

float BackyardFarm::KeepInside(float x, float w, float c, float W, float left, float right) {
    // Adding c turns the strip's x into a screen x measured from the centre, and the result takes
    // c off again. With W 1080, w 400, c 0 and no insets, x = -500 would put the left edge at
    // -700, past -540, so -340 is returned. The left edge is tested first and wins if the pop-up
    // is too wide for both.
    if (x - w / 2 + c < -W / 2 + left) return w / 2 - W / 2 + left - c;
    if (x + w / 2 + c > W / 2 - right) return W / 2 - right - w / 2 - c;
    return x;
}

void BackyardFarm::OnSeed(Land& land) {
    engine::Image* pop = seedSelect.get();
    if (pop) {
        Backyard* room = Room();
        const float c = room && room->content ? room->content->rect().anchoredPosition.x : 0;
        const float W = UIManager::canvasSize.x > 0 ? UIManager::canvasSize.x : 1080;
        engine::RectTransform& r = pop->rect();
        const engine::Vec3 at = land.rect().anchoredPosition;
        r.anchoredPosition = {KeepInside(at.x, r.sizeDelta.x, c, W, insetLeft, insetRight), at.y, r.anchoredPosition.z};
        pop->gameObject()->SetActive(true);
        // Starting from an empty fill replays the opening each time the pop-up is shown.
        pop->setFillAmount(0);
        engine::DOFillAmount(*pop, 1, kPopTime).SetEase(engine::Ease::OutSine);
    }
    ShowUpdate();
    uilinks::SetActive(seedPanel, true);
    selectLand = &land;
}

void BackyardFarm::OnSeedType(CropItem& seed) {
    Land* land = selectLand.get();
    if (!land || !seed.crop) return;
    land->Seed(*seed.crop);
    // Undoes the enlargement that Btn_OnSeed gave the plot, since On_SeedEnd is not called on this
    // path.
    land->rect().localScale = {1, 1, 1};
    seed.crop->SetSeedNum(seed.crop->SeedNum() - 1);
    seed.ShowUpdate();
    uilinks::SetActive(seedPanel, false);
    selectLand = nullptr;
    UpdateBubbles();
}

void BackyardFarm::Btn_SeedCancel() {
    Land* land = selectLand.get();
    if (!land) return;
    land->On_SeedEnd();
    uilinks::SetActive(seedPanel, false);
    selectLand = nullptr;
}

Land* BackyardFarm::GetCropLand() const {
    std::vector<Land*> planted;
    for (const auto& l : lands)
        if (l && l->HasCrop()) planted.push_back(l.get());
    // Must come before the draw, because there is no element to index in an empty list.
    if (planted.empty()) return nullptr;
    return planted[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(planted.size())))];
}

bool BackyardFarm::HasCrop() const {
    for (const auto& l : lands)
        if (l && l->HasCrop()) return true;
    return false;
}

bool BackyardFarm::HasRipeCrop() const {
    for (const auto& l : lands)
        if (l && l->IsReap()) return true;
    return false;
}

}  // namespace game
