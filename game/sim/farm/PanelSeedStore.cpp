// The seed store window.
#include "game/sim/farm/PanelSeedStore.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateContext.h"
#include "game/economy/UiLinks.h"
#include "game/sim/visitors/SaleMan.h"
#include "game/ui/UIManager.h"

namespace game {

// Shows the seller's offers in the store's slots and hands control back to him on closing.
// ShowSeed is called once the window is open; it remembers the seller and gives each slot its
// position, which MarkBought later uses to record a purchase.
LK_REGISTER_COMPONENT(PanelSeedStore);

void PanelSeedStore::Read(const engine::Json& f, engine::TemplateContext& ctx) {
    UIWindowBase::Read(f, ctx);
    uilinks::LinkList(f, ctx, "seedItems", seedItems);
}

void PanelSeedStore::OnInit() {
    UIWindowBase::OnInit();
    AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this); });
}

void PanelSeedStore::ShowSeed(const std::vector<CropHindle*>& crops, const std::vector<bool>& state, SaleMan* seller) {
    saleMan = seller;
    for (size_t i = 0; i < seedItems.size(); ++i) {
        SeedItem* item = seedItems[i].get();
        if (!item) continue;
        // A slot beyond the list or with a null crop is hidden; the others keep their positions.
        const bool offered = i < crops.size() && crops[i];
        item->gameObject()->SetActive(offered);
        item->store = this;
        if (offered) item->OnShow(crops[i], i < state.size() && state[i] ? 1 : 0, static_cast<int>(i));
    }
}

void PanelSeedStore::MarkBought(int index) {
    // saleState belongs to the SaleMan class, so a purchase outlasts this window.
    if (index >= 0 && index < SaleMan::kOffers) SaleMan::saleState[static_cast<size_t>(index)] = true;
}

void PanelSeedStore::OnClose() {
    UIWindowBase::OnClose();
    // However the store closes, the seller's minute runs again (and he leaves when all is sold).
    if (SaleMan* seller = saleMan.get()) seller->JuadgeSaleAll();
    // Cleared after the call, so a repeated close does not tell him twice.
    saleMan = nullptr;
}

}  // namespace game
