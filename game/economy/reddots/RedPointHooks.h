// What the notice dots read from parts of the game that are not theirs. Each seam is set by the part's
// installer; unset, the dot stays hidden.
#pragma once
#include <functional>

namespace game {

struct RedPointHooks {
    static RedPointHooks& Get();

    // The restaurant can level up now (restaurant level: Restaurant::IsCouldUpgrade).
    std::function<bool()> couldLevelUp;
    // The gift packs ask for attention (gift packs).
    std::function<bool()> giftPacksWantAttention;
    // The player has not signed in today (sign-in).
    std::function<bool()> canSignInToday;
    // The tutorial has been finished (the shop dot waits for it). Unset: the main controller's flag.
    std::function<bool()> guideComplete;
    // After a task notice: refresh the home screen's task bar if the home screen exists (home screen).
    std::function<void()> refreshHomeTaskBar;
};

}  // namespace game
