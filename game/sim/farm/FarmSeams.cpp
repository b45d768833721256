// Hands the backyard farm to the thief and the seed seller (the visitors' farm seam) and to the backyard room.
#include <vector>

#include "game/core/DataManager.h"
#include "game/sim/SimHooks.h"
#include "game/sim/farm/BackyardFarm.h"
#include "game/sim/farm/Crop.h"
#include "game/sim/farm/Land.h"
#include "game/sim/farm/PanelSeedStore.h"
#include "game/sim/staff/StaffHooks.h"
#include "game/sim/visitors/FarmAccess.h"
#include "game/sim/visitors/SaleMan.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

class Farm final : public FarmAccess {
public:
    bool HasCrop() override { return BackyardFarm::Inst()->HasCrop(); }
    bool HasRipeCrop() override { return BackyardFarm::Inst()->HasRipeCrop(); }
    engine::GameObject* GetCropLand() override {
        Land* land = BackyardFarm::Inst()->GetCropLand();
        return land ? land->gameObject() : nullptr;
    }
    void OnSteal(engine::GameObject* land) override {
        if (Land* l = land ? land->GetComponent<Land>() : nullptr) l->OnSteal();
    }
    std::vector<int> GetCrop(int count) override {
        std::vector<int> ids;
        if (!DataManager::HasModle("Crop")) return ids;
        for (CropHindle* c : DataManager::GetModle<Crop>()->GetCrop(count)) ids.push_back(c->data.id);
        return ids;
    }
    void OpenSeedStore(SaleMan& seller) override {
        auto* store = dynamic_cast<PanelSeedStore*>(UIManager::OpenUIWindow("PanelSeedStore"));
        if (!store) {
            seller.JuadgeSaleAll();
            return;
        }
        Crop* model = DataManager::HasModle("Crop") ? DataManager::GetModle<Crop>() : nullptr;
        std::vector<CropHindle*> crops;
        for (int id : seller.sale) crops.push_back(model ? model->Get(id) : nullptr);
        std::vector<bool> state(SaleMan::saleState.begin(), SaleMan::saleState.end());
        store->ShowSeed(crops, state, &seller);
    }
};

const bool installed = [] {
    StaffHooks::Get().farm = []() -> FarmAccess* {
        static Farm farm;
        // Without a backyard in the scene there is no farm, and the thief and the seller stay away.
        return BackyardFarm::Inst() ? &farm : nullptr;
    };
    // The backyard opened: the seed pop-up's buttons show the current stocks.
    SimHooks::Get().onBackyardOpen = [] {
        if (BackyardFarm* yard = BackyardFarm::Inst()) yard->ShowUpdate();
    };
    return true;
}();

}  // namespace
}  // namespace game
