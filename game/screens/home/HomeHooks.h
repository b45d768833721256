// What the home screen reaches in parts that come later (online award, sign-in, mall, tutorial, hair
// plucking). Each seam is set by its part's installer; unset, the home screen guards what is missing.
#pragma once
#include <functional>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace game {

struct HomeHooks {
    static HomeHooks& Get();

    // The online award (online award). Unset: no award model, the "Award" button shows its caption only.
    struct OnlineAward {
        std::function<int()> index;                 // the next award's stage; -1 after midnight
        std::function<void(int)> setIndex;          // stored
        std::function<int()> count;                 // how many stages there are
        std::function<engine::TimeSpan()> timeLeft;  // until the next stage can be collected
        std::function<void(engine::DateTime)> setTargetTime;
        bool present() const { return index && setIndex && count && timeLeft; }
    } onlineAward;
    // Windows of later parts: the online award (online award), the sign-in (sign-in), the currency mall
    // (gift packs). Unset: the button stays and does nothing.
    std::function<void()> openOnlineAward;
    std::function<void()> openSignIn;
    std::function<void()> openMall;
    // The hair-plucking game, opened from the chef bubble (mini-games); it calls PanelHome::OnChefEnd when
    // it closes. Unset: the bubble only marks itself clicked and ends at its clock.
    std::function<void()> openPluck;
};

}  // namespace game
