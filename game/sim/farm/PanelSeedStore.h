// The seed seller's store: his six offers; closing it tells him, and he leaves early once all are bought.
#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "game/sim/farm/SeedItem.h"
#include "game/ui/UIWindowBase.h"

namespace game {

class CropHindle;
class SaleMan;

class PanelSeedStore : public UIWindowBase {
public:
    std::vector<engine::Ref<SeedItem>> seedItems;
    engine::Ref<SaleMan> saleMan;

    void OnInit() override;
    void OnClose() override;
    void ShowSeed(const std::vector<CropHindle*>& crops, const std::vector<bool>& state, SaleMan* seller);
    // An offer has been bought: the seller's offer state remembers it.
    void MarkBought(int index);

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
};

}  // namespace game
