// One row of the menu: an owned dish with its figures, or a dish still to be bought with its description.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class DishHindle;

class DishItem : public engine::Behaviour {
public:
    static constexpr const char* PoolName = "DishItem";

    // [0] the owned face, [1] the not-owned face.
    std::vector<engine::Ref<engine::GameObject>> states;
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::Text> nameText, costText, saleText, scoreText, priceText, describeText;
    engine::Ref<engine::Image> dishIcon;  // the dish's picture

    DishHindle* dish() const { return dish_; }
    void OnShow(DishHindle* dish);
    void ShowUpdate();
    // A tap on the row: an owned dish opens its upgrade dialog.
    void OnClick();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Start() override;

private:
    int nameFontSize_ = 0;  // the template's size; long names are drawn smaller to stay beside the stars
    DishHindle* dish_ = nullptr;
};

}  // namespace game
