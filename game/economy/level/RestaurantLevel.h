// The level badge: every five levels form a tier with its own star sprites, lighting one to five stars.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class RestaurantLevel : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> starBgs;
    std::vector<engine::Ref<engine::Image>> stars;
    // The level shown; -1 before the first.
    int curLevel = -1;

    void ShowLevel(int level);
    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
};

}  // namespace game
