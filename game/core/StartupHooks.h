// The places in start-up, the heartbeat and pause/resume where later parts of the game plug in.
// Each is empty until the part that owns it sets it; an empty hook is skipped (or takes the stated default).
#pragma once
#include <functional>
#include <string>

#include "engine/core/TimeSpan.h"

namespace game {

struct StartupHooks {
    // The one set of hooks of the process (also ScriptMain::Hooks()).
    static StartupHooks& Get();

    // Daily reset at start-up and at midnight: the online award's index to -1 (online award) and the gift
    // packs' daily reset (gift packs).
    std::function<void()> dailyReset;
    // Midnight only: refresh the home screen's award icon and, when open, the currency mall's tiles.
    std::function<void()> midnightRefresh;
    // The agreement dialog (verification); it calls ScriptMain::OnEnter from both buttons. Unset: no gate.
    std::function<void()> openAgreement;
    // The identity dialog and the small tip (verification); it calls OnEnterSuccess when confirmed.
    // Unset: the identity gate cannot be shown and start-up goes on with a warning.
    std::function<void()> openCertification;
    // Minors' play limits: false when the birth date does not allow play now and the remote skip is off
    // (verification); then the blocking dialog opens through blockMinor. Unset: play is allowed.
    std::function<bool()> canPlayNow;
    std::function<void()> blockMinor;
    // Rooms: RoomMgr.OnInit (rooms).
    std::function<void()> initRooms;
    // Offline earnings since the last heartbeat; may open the offline window (offline earnings).
    std::function<void()> countOfflineAward;
    // Staff: StaffMgr.OnInit (staff behaviour).
    std::function<void()> initStaff;
    // The home screen: open PanelHome (home screen). Unset: nothing opens.
    std::function<void()> openHome;
    // First launch: the thirteenth gift pack's claim time to tomorrow 00:00 (gift packs).
    std::function<void()> firstLaunchGiftPack;
    // First launch, when the opening story ends: the tutorial step "Level" (tutorial).
    std::function<void()> startGuide;
    // First launch: show the outdoor room, stop room drags (rooms) and hide the home task panel (home).
    std::function<void()> showFirstLaunchRooms;
    // Returning player: show the hall, add the ornaments' upgrade events (rooms) and three guest groups (orders).
    std::function<void()> showReturningRooms;
    // Both paths: tell the rubbish manager whether the tutorial step "Rubbish" has passed (rubbish, tutorial).
    std::function<void()> rubbishGuideState;
    // Heartbeat: refresh the currency red dots (red dots).
    std::function<void()> refreshCurrencyRedDot;
    // Resume during the tutorial: shift the online award's target and the timed gift packs by the pause.
    std::function<void(engine::TimeSpan pause)> shiftAwardTimes;
    // Analytics: a custom event with no parameters ("SINGIN" at every start) (analytics).
    std::function<void(const std::string& event)> reportEvent;
    // Ad attribution, before the ad service starts (analytics and channel reporting).
    std::function<void()> initAdAttribution;
};

}  // namespace game
