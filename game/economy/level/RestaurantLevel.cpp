// The level badge.
#include "game/economy/level/RestaurantLevel.h"

#include "engine/core/ComponentRegistry.h"
#include "game/economy/UiLinks.h"

namespace game {

// Splits a level into a tier, which picks the sprites, and a remainder, which decides how many
// stars are lit.
LK_REGISTER_COMPONENT(RestaurantLevel);

void RestaurantLevel::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    uilinks::LinkList(fields, ctx, "starBgs", starBgs);
    uilinks::LinkList(fields, ctx, "stars", stars);
}

void RestaurantLevel::ShowLevel(int level) {
    if (level == curLevel) return;
    const int tier = level / 5;
    const int shownTier = curLevel < 0 ? 0 : curLevel / 5;
    // A fresh badge has no sprites yet, so the first showing always sets them.
    if (tier != shownTier || curLevel < 0) {
        const std::string n = std::to_string(tier + 1);
        for (auto& bg : starBgs)
            if (engine::Image* i = bg.get()) i->SetSpriteByName("level_" + n + "_bg");
        for (auto& s : stars)
            if (engine::Image* i = s.get()) i->SetSpriteByName("level_" + n);
    }
    // For levels from 0 up the remainder is 0 to 4, and star 0 lights even at 0. Level 7 is tier 1
    // with remainder 2: the sprites are level_2 and stars 0, 1 and 2 are active.
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* img = stars[i].get()) img->gameObject()->SetActive(level - tier * 5 >= static_cast<int>(i));
    curLevel = level;
}

}  // namespace game
