// The main controller on the scene's root: start-up order, the two launch paths, the heartbeat, pause and resume.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "game/core/GameScene.h"
#include "game/core/StartupHooks.h"
#include "game/data/Enums.h"
#include "game/platform/RewardedAdRequest.h"

namespace game {

class ScriptMain : public GameScene {
public:
    static constexpr const char* killTimeIndex = "offlineTime";
    static constexpr const char* outTimeIndex = "outTime";
    // The build code shown after the version name.
    static constexpr const char* versionCode = "1";

    // The controller of the running scene (set when it is created), or null.
    static ScriptMain* Inst() { return s_inst.get(); }
    // The simulation runs: set once per process, never cleared.
    static inline bool isUpdate = false;
    // What later parts of the game plug into start-up and the heartbeat.
    static StartupHooks& Hooks();
    // Scene switches that a run overrides (--scene-settings): applied over the scene's own values.
    static std::optional<engine::Json>& SettingsOverride();
    // Why a set of scene switches cannot be used (a switch of the wrong kind), or "" when it can.
    static std::string CheckSettings(const engine::Json& fields);
    // Forgets the per-process state (a restart in the same process: the QA console and tests).
    static void ResetProcessState();

    // Scene switches.
    bool isCertification = true;
    bool isAgreement = true;
    Language language = Language::Chinese;
    bool isAllAD = false;
    bool isLogError = false;
    bool logEnable = true;

    bool isGuideComplete = false;
    bool isDailyReset = false;
    bool isAd = false;
    float timer = 0;
    bool isFirst = true;

    void AppLaunch();
    void OnEnter(bool isTip = false);
    void OnEnterSuccess();
    void RealyStart();

    bool IsGuideComplete() const { return isGuideComplete; }
    void SetIsGuideComplete(bool complete);
    engine::DateTime KillAppTime() const { return killAppTime; }
    void SetKillAppTime(engine::DateTime when);
    engine::DateTime OutAppTime() const { return outAppTime; }
    void SetOutAppTime(engine::DateTime when);

    void CountOfflineAward();
    void UpdateAtZeroClock(engine::DateTime dateTime) override;
    // The sign-in round for a day count, from the sign-in table (GameSceneSignIn.cpp).
    std::vector<CSignInAward> CreateAwardsList(int signedDays) override;
    // What a rewarded ad is for (the names say it in pinyin); stored with the pending request.
    enum AdType : int {
        zaixianshuangbei = 0,          // double the offline earnings; the online-award slot draw
        shangdianshuaxin = 1,          // refresh the recipe shop
        zhaungshi = 2,                 // buy a decoration
        huobibugou = 3,                // not enough currency
        jiesuoyuangong = 4,            // unlock a staff member
        huobishangdianhuodelibao = 5,  // a currency-mall gift
        goumaifeibiao = 6,             // buy darts / balls (a revive)
        tishengyidang = 7,             // raise a mini-game result one grade
        goumailibao = 8,               // a gift pack paid by ads
    };
    // A rewarded ad; exactly one of the actions runs later, on the main thread. An unknown type is logged
    // when the result comes and grants nothing.
    void WatchAd(int adType, std::function<void()> onSuccess, std::function<void()> onFail);
    // A rewarded video's result: counted in the settings, then the pending request's chain runs.
    void VideoAdDone(bool isSuccessfulView, bool isCallToActionClicked) override;
    RewardedAdRequest& adRequest() { return adRequest_; }

    void OnApplicationPause(bool pause) override;

    // Start-up has run (the launch screen is open).
    bool started() const { return started_; }
    // Why start-up stopped (a table that is missing or does not read); empty when it did not. The run
    // quits, and the desktop runner exits non-zero.
    static const std::string& StartupFailure() { return s_startupFailure; }
    // Which path RealyStart took: 0 not yet, 1 first launch, 2 returning.
    int launchPath() const { return launchPath_; }

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;
    void ApplySettings(const engine::Json& fields);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartUp();
    void FailStartUp(const std::string& why);
    void InstallAdServices();
    void OpenOpeningStory();

    RewardedAdRequest adRequest_;
    engine::DateTime killAppTime;
    engine::DateTime outAppTime;
    bool started_ = false;
    int launchPath_ = 0;
    static inline engine::Ref<ScriptMain> s_inst;
    static inline std::string s_startupFailure;
};

}  // namespace game
