// One offer of the seed store: the packet, its name, growing time, harvest worth and price, and whether it
// has been bought.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class CropHindle;
class PanelSeedStore;

class SeedItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> nameText, ripeText, worthText, soldText;
    engine::Ref<engine::Image> icon;
    // 0 on sale, 1 bought.
    std::vector<engine::Ref<engine::GameObject>> objs;
    engine::Ref<engine::Button> buyBtn;
    CropHindle* data = nullptr;
    int index = 0;
    // The store showing this offer (it keeps the seller's offer state).
    engine::Ref<PanelSeedStore> store;

    void OnShow(CropHindle* crop, int state, int index);
    void Btn_Buy();
    // "mm:ss" of a growing time in seconds.
    static std::string RipeText(int seconds);

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;

private:
    void ShowState(int state);
};

}  // namespace game
