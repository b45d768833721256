// The places in start-up, the heartbeat and pause/resume where later parts of the game plug in.
// Each is empty until the part that owns it sets it; an empty hook is skipped (or takes the stated default).
#pragma once
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "game/data/CSignInInfo.h"

namespace game {

struct StartupHooks {
    // The one set of hooks of the process (also ScriptMain::Hooks()).
    static StartupHooks& Get();

    // A part that sets seams registers an installer (from a static initialiser); the main controller runs
    // them all when it wakes. An installer fills only the seams that are still empty (Fill), so stand-ins a
    // test put in before the boot are kept, and a restart re-installs what a test cleared.
    using Installer = void (*)();
    static bool AddInstaller(Installer installer);
    static void RunInstallers();
    template <class F>
    static void Fill(std::function<F>& seam, std::function<F> action) {
        if (!seam) seam = std::move(action);
    }
    // Process-wide state a later part keeps (the player's wallet and profile) registers how to drop it;
    // ScriptMain::ResetProcessState runs them all, so a fresh boot starts clean.
    using ProcessReset = void (*)();
    static bool AddProcessReset(ProcessReset reset);
    static void RunProcessResets();

    // Daily reset at start-up and at midnight. One seam per owner: two owners sharing one would overwrite
    // each other. At midnight the home screen's award icon is refreshed between the two resets.
    std::function<void()> onlineAwardDailyReset;  // the online award's index to -1 (online award)
    std::function<void()> giftPackDailyReset;     // every pack's ResetBuyTimes (gift packs)
    // Midnight only: the home screen's award icon (home screen); the currency mall's tiles when it is open
    // (gift packs); the sign-in dot, as the new day's claim opens (red dots).
    std::function<void()> refreshHomeAwardIcon;
    std::function<void()> refreshMallTiles;
    std::function<void()> refreshSignInRedDot;
    // The launch bar (start-up screens): open it at start, run it once the gates are passed. Unset: none.
    std::function<void()> openLaunchBar;
    std::function<void()> startLaunchBar;
    // First launch: the opening story, then `then` (start-up screens). Unset: straight to `then`.
    std::function<void(std::function<void()> then)> playOpeningStory;
    // The sign-in round's rewards for a player who has signed in on `signedDays` days (sign-in). Unset: none.
    std::function<std::vector<CSignInAward>(int signedDays)> signInAwards;
    // The agreement dialog (verification); it calls ScriptMain::OnEnter from both buttons. Unset: no gate.
    // agreementAccepted: the player accepted it once (verification). Unset: not yet.
    std::function<void()> openAgreement;
    std::function<bool()> agreementAccepted;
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
    // First launch: show the outdoor room and stop room drags (rooms); hide the home task panel (home).
    std::function<void()> showOutdoorRoom;
    std::function<void()> hideHomeTaskPanel;
    // Returning player: show the hall and add the ornaments' upgrade events (rooms); three guest groups
    // at the first three outdoor start points (orders).
    std::function<void()> showHallRoom;
    std::function<void()> initGuests;
    // Both paths: tell the rubbish manager whether the tutorial step "Rubbish" has passed (rubbish, tutorial).
    std::function<void()> rubbishGuideState;
    // Heartbeat: refresh the currency red dots (red dots).
    std::function<void()> refreshCurrencyRedDot;
    // Resume during the tutorial, by the length of the pause: the online award's target time (online
    // award) and the claim times of the timed gift packs (gift packs).
    std::function<void(engine::TimeSpan pause)> shiftOnlineAwardTime;
    std::function<void(engine::TimeSpan pause)> shiftGiftPackTimes;
    // Analytics: a custom event with no parameters ("SINGIN" at every start) (analytics).
    std::function<void(const std::string& event)> reportEvent;
    // Ad attribution, before the ad service starts (analytics and channel reporting).
    std::function<void()> initAdAttribution;
};

}  // namespace game
