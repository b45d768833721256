// A crop button of the seed pop-up.
#include "game/sim/farm/CropItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/economy/UiLinks.h"
#include "game/sim/farm/BackyardFarm.h"
#include "game/sim/farm/Crop.h"

namespace game {

// Shows one crop's seed packet and stock, and passes a tap on to the farm as the chosen seed.
// OnInit looks the crop up by index; ShowUpdate then draws from its stock and level at that
// moment, so it must run again after either changes.
LK_REGISTER_COMPONENT(CropItem);

void CropItem::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    index = f.value("index", index);
    uilinks::Link(f, ctx, "numText", numText);
    uilinks::Link(f, ctx, "nameText", nameText);
    uilinks::Link(f, ctx, "image", image);
}

void CropItem::Awake() {
    engine::Ref<CropItem> self(this);
    if (auto* b = gameObject()->GetComponent<engine::Button>())
        b->onClick.Add([self] {
            if (self) self->Btn_Click();
        });
}

void CropItem::OnInit() {
    Crop* model = DataManager::HasModle("Crop") ? DataManager::GetModle<Crop>() : nullptr;
    crop = model ? model->Get(index) : nullptr;
    // A button for a crop the table does not have stays hidden.
    gameObject()->SetActive(crop != nullptr);
    ShowUpdate();
}

void CropItem::ShowUpdate() {
    if (!crop) return;
    const bool open = crop->IsUnlock();
    engine::GameObject* badge = numText ? numText->gameObject()->parent() : nullptr;
    if (badge) badge->SetActive(open);
    // The number is written only for an open crop; for a locked one the badge around it is hidden.
    if (open && numText) numText->setText(std::to_string(crop->SeedNum()));
    if (nameText) nameText->setText(crop->data.seedName);
    if (engine::Image* i = image.get())
        i->SetSpriteByName("crop_" + std::to_string(index) + (open ? "_seed" : "_seedLock"));
}

void CropItem::Btn_Click() {
    // The locked picture does not stop a tap, so a locked crop or an empty stock is turned away
    // here.
    if (!crop || crop->SeedNum() <= 0 || !crop->IsUnlock()) return;
    if (BackyardFarm* yard = backyard.get()) yard->OnSeedType(*this);
}

}  // namespace game
