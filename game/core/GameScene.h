// The scene base of the main controller: player settings, logout time, the daily check, the midnight timer,
// and the pause, resume and quit notifications.
// The scene's fixed bilingual texts come with its second base, SceneLanguageTexts.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/platform/HostReceiver.h"
#include "game/core/CPlayerSetting.h"
#include "game/data/SceneLanguageTexts.h"
#include "game/data/CSignInInfo.h"
#include "game/platform/IAdResultReceiver.h"

namespace game {

class GameScene : public engine::Behaviour,
                  public SceneLanguageTexts,
                  public IAdResultReceiver,
                  public engine::HostReceiver {
public:
    // The host pushes its remote configuration as JSON to the game scene's "SetRemoteConfigValue".
    GameScene();
    static constexpr const char* LAST_LOGOUT_TIME = "LAST_LOGOUT_TIME";

    // Replaces the host's vibrator (tests). Unset: the host vibrates; the desktop host logs the buzz and shakes
    // the UI instead.
    static std::function<void(std::int64_t milliseconds)>& VibrateService();

    // --- Player settings (each getter reloads the record from the store first).
    CPlayerSetting& GetPlayerSetting();
    void SavePlayerSetting();
    bool GetMute();
    bool GetMuteSound();
    bool GetVibrateState();
    // Each stores the record; false only when no record is loaded.
    bool SetMute(bool mute);
    bool SetMuteSound(bool mute);
    bool SetVibrate(bool vibrate);
    void Vibrate(std::int64_t millisecond);
    // The safe area the platform reports (canvas units); UIAdapt moves the elements marked for it.
    int GetCutoutHeight() const;
    int GetVirtualHomeButtonHeight() const;

    // --- Logout time and daily resets.
    void UpdateLogoutTime();
    // Whether a daily reset is due at start-up (logged either way).
    bool CheckDailyUpdate();
    // The calendar rule: a later day of month, else a later month, else a later year.
    static bool IsNewDay(engine::DateTime last, engine::DateTime now);
    // Arms the midnight timer once per run.
    void CheckZeroClockSpan();
    virtual void UpdateAtZeroClock(engine::DateTime dateTime);
    virtual void UpdateWeeklyAtZeroClock();
    bool bUpdateWeekly = false;
    bool midnightArmed() const { return midnightArmed_; }

    // --- Daily sign-in (GameSceneSignIn.cpp). The record lives here; the rewards come from the rounds
    // CreateAwardsList builds.
    // Brings the record up to date for today and stores it.
    CSignInInfo GetSignIn();
    // Claims today's reward: the claimed entry of the round, or none when today is signed or the record is off.
    std::optional<CSignInAward> SignIn();
    // "SIS": every day ever signed.
    int GetSignInDaysTotal();
    // The round's rewards for a day count; the game's controller fills it from the sign-in table.
    virtual std::vector<CSignInAward> CreateAwardsList(int signedDays);

    // --- Ads.
    // The game-scene part of a rewarded video's result: count a watched one in the settings.
    void VideoAdDone(bool isSuccessfulView, bool isCallToActionClicked) override;
    // Once the player has first passed the agreement and identity check.
    void InitSDKAfterAgreement();
    void InitAdAttribution();
    // Shows the banner after `seconds` (one delay at a time); nothing in the game asks for it yet.
    void DelayShowBanner(float seconds);
    void ShowBannerFunc();

    // --- What the platform tells the app. The engine sends one resume right after start.
    virtual void OnApplicationPause(bool pause);
    virtual void OnApplicationQuit();

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    // Sound manager, settings (last login = now), mute states, fixed texts, the scene's clips.
    void RegisterScene();

private:
    bool bannerDelayPending_ = false;
    engine::Routine WaitForMidnight(double seconds, engine::DateTime next);
    void DesktopVibrate(std::int64_t millisecond);

    std::optional<CPlayerSetting> playerSetting_;
    std::optional<CSignInInfo> signInInfo_;
    bool midnightArmed_ = false;
};

}  // namespace game
