// The backyard's farming: its plots, the seed pop-up over a tapped plot (kept inside the screen), the crop
// buttons in it, and what the thief and the seed seller ask of the farm.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class Land;
class CropItem;
class Backyard;

class BackyardFarm : public engine::Behaviour {
public:
    static BackyardFarm* Inst() { return s_inst.get(); }
    static constexpr float kPopTime = 0.2f;

    std::vector<engine::Ref<Land>> lands;
    // The full-screen catcher behind the pop-up (a tap on it cancels) and the pop-up itself.
    engine::Ref<engine::GameObject> seedPanel;
    engine::Ref<engine::Button> seedCancel;
    engine::Ref<engine::Image> seedSelect;
    std::vector<engine::Ref<CropItem>> seedItems;
    engine::Ref<Land> selectLand;
    // Screen edges the pop-up keeps clear of, left and right (the home screen's button column; scene values).
    float insetLeft = 0, insetRight = 0;

    // Start-up (the backyard room's OnInit): every plot reads its record, every crop button its crop.
    void OnInit();
    // The room opened: the crop buttons show the current stocks.
    void ShowUpdate();
    void OnSeed(Land& land);
    void OnSeedType(CropItem& seed);
    void Btn_SeedCancel();
    // A plot holding a crop, chosen uniformly; null when none does.
    Land* GetCropLand() const;
    bool HasCrop() const;
    bool HasRipeCrop() const;
    // The restaurant has opened the backyard.
    bool IsUnlock() const;
    // The pop-up's anchored x for a plot at `x`, kept inside a screen `screenW` wide less the insets: `w` is
    // the pop-up's width and `stripX` the anchored x of the backyard's strip.
    static float KeepInside(float x, float w, float stripX, float screenW, float left = 0, float right = 0);
    // Tells the rooms that the backyard's need for the player may have changed.
    static void UpdateBubbles();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Backyard* Room() const;
    // Every plot asks each frame whether the yard is open: the room is looked up once, not cast for each time.
    mutable engine::Ref<Backyard> room_;
    static inline engine::Ref<BackyardFarm> s_inst;
};

}  // namespace game
