// What the backyard visitors need of the farm: the plots with crops, a theft, the seller's offer and the
// seed store. The farm implements it and hands it out through StaffHooks::farm.
#pragma once
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class SaleMan;

class FarmAccess {
public:
    virtual ~FarmAccess() = default;
    // At least one plot holds a crop.
    virtual bool HasCrop() = 0;
    // At least one plot's crop is ripe (the backyard's attention bubble).
    virtual bool HasRipeCrop() = 0;
    // A plot holding a crop (the thief steps into its layer), or null.
    virtual engine::GameObject* GetCropLand() = 0;
    // The plot loses its crop.
    virtual void OnSteal(engine::GameObject* land) = 0;
    // The crop ids of a fresh offer of `count` seeds.
    virtual std::vector<int> GetCrop(int count) = 0;
    // Opens the seed store on the seller's offer; when it closes the store calls seller.JuadgeSaleAll().
    virtual void OpenSeedStore(SaleMan& seller) = 0;
};

}  // namespace game
