// The "not enough currency" window that the staff and decoration screens open when the wallet is short.
// Empty until the shortage window's owner sets it; while unset, a short wallet only logs and nothing changes.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Log.h"
#include "game/data/Enums.h"

namespace game {

struct ShortageHooks {
    static ShortageHooks& Get() {
        static ShortageHooks hooks;
        return hooks;
    }

    // Opens PanelAdGet for `price` of `currency`; it runs `onComplete` when its ad or its pack completes the
    // purchase for the player (shortage window).
    std::function<void(Currency currency, std::int64_t price, std::function<void()> onComplete)> openAdGet;

    void OpenAdGet(Currency currency, std::int64_t price, std::function<void()> onComplete) const {
        if (openAdGet) {
            openAdGet(currency, price, std::move(onComplete));
            return;
        }
        engine::Log::Warningf("not enough {} for {}; the shortage window is not available", 
                              currency == Currency::Coin ? "coins" : "money", price);
    }
};

}  // namespace game
