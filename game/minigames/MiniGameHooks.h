// The places where the mini-games call into parts built elsewhere (the restaurant level, the home screen).
// Each is empty until its owner sets it; an empty hook takes the stated default, so the games run on their own.
#pragma once
#include <functional>

namespace game {

struct MiniGameHooks {
    // The one set of hooks of the process.
    static MiniGameHooks& Get() {
        static MiniGameHooks hooks;
        return hooks;
    }

    // The restaurant's level index, counted from 0 (Restaurant.Level) (restaurant level). Unset: the stored
    // "Restaurant" value, which is what that model keeps there.
    std::function<int()> restaurantLevel;
    // The plucking game was finished: the home screen hides its chef bubble (PanelHome.OnChefEnd) (home screen).
    std::function<void()> onChefEnd;

    int RestaurantLevel() const;
    void OnChefEnd() const {
        if (onChefEnd) onChefEnd();
    }
};

}  // namespace game
