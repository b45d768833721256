// One crop button of the seed pop-up: the seed packet (a locked one until the crop's level) and the count.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class BackyardFarm;
class CropHindle;

class CropItem : public engine::Behaviour {
public:
    // Which crop (a scene value: the crop id).
    int index = 0;
    CropHindle* crop = nullptr;
    // The held-seed count; its parent is the count badge.
    engine::Ref<engine::Text> numText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<BackyardFarm> backyard;
    engine::Ref<engine::Image> image;

    void OnInit();
    void ShowUpdate();
    void Btn_Click();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
};

}  // namespace game
