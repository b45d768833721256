// Start-up order, the first-launch and returning paths, the heartbeat and the pause/resume handling.
#include "game/core/ScriptMain.h"

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/ApplicationManager.h"
#include "game/core/ApplicationStatusManager.h"
#include "game/core/DataManager.h"
#include "game/core/SceneMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageCompoment.h"
#include "game/data/LanguageManager.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/platform/SDK_AD_Manager.h"
#include "game/ui/feedback/Tips.h"
#include "game/ui/PlaySound.h"
#include "game/ui/PoolManager.h"
#include "game/ui/ResPath.h"
#include "game/ui/Timer.h"
#include "game/ui/UISystemManager.h"
#include "game/ui/UIAdapt.h"
#include "game/ui/UIManager.h"

namespace game {

LK_REGISTER_COMPONENT(ScriptMain);

namespace {

// The tutorial's flag: only a stored 0 (or no flag) means unfinished. A flag that is there but not a 0 or a 1
// was written once, so the tutorial ended; wiping a whole game over one damaged value would be far worse.
bool ReadGuideComplete() {
    // Reads by stored kind first, so damage is told apart from a real answer. No key gives false;
    // integer 0 gives false and 1 gives true; a 7, a text or an unreadable kind gives true with a
    // warning. The result decides whether StartUp wipes the store, so a new case that returns
    // false also means a wipe.
    engine::Prefs& store = SPrefStore::Store();
    switch (store.KindOf(PrefKeys::GuideIsComplte)) {
        case engine::Prefs::Kind::Missing: return false;
        case engine::Prefs::Kind::Integer: {
            std::int64_t v = store.GetWideInt(PrefKeys::GuideIsComplte).value_or(0);
            if (v == 0 || v == 1) return v == 1;
            engine::Log::Warningf("stored '{}' is {}, not 0 or 1; counting the tutorial as finished",
                                  PrefKeys::GuideIsComplte, v);
            return true;
        }
        case engine::Prefs::Kind::Text:
            engine::Log::Warningf("stored '{}' is the text '{}', not 0 or 1; counting the tutorial as finished",
                                  PrefKeys::GuideIsComplte,
                                  engine::Log::Clip(SPrefStore::GetString(PrefKeys::GuideIsComplte), 40));
            return true;
        // Leaves the switch for the warning below it, which reports a value of no usable kind.
        case engine::Prefs::Kind::Other: break;
    }
    engine::Log::Warningf("stored '{}' cannot be read; counting the tutorial as finished", PrefKeys::GuideIsComplte);
    return true;
}

// A player who left during the tutorial starts again from nothing; what the store held is kept in a copy
// beside it first, so a wrong clear can always be undone.
void ClearUnfinishedStore() {
    engine::Prefs& store = SPrefStore::Store();
    // An empty store has nothing worth copying and an in-memory one has no file beside which to
    // keep a copy, so both go straight to DeleteAll.
    if (store.KeyCount() > 0 && store.path() != ":memory:") {
        std::string copy = store.KeepCopy("cleared");
        // An empty name means the copy failed. The early return then leaves all values in place:
        // the player keeps the old data rather than losing it with no way back.
        if (copy.empty()) {
            engine::Log::Error("the tutorial is unfinished but the store cannot be copied; it is kept as it is");
            return;
        }
        // Logged before DeleteAll, while KeyCount still gives the number of values about to go.
        engine::Log::Infof("the tutorial is unfinished: cleared the {} stored values, kept a copy as {}",
                           store.KeyCount(), copy);
    }
    SPrefStore::DeleteAll();
}
// Layout texts fill engine Text elements unless the UI layer has said otherwise.
void InstallLanguageTargets() {
    // Filled only when empty, so a finder installed earlier stays in force and a second AppLaunch
    // changes nothing.
    if (!LanguageCompoment::findText)
        LanguageCompoment::findText = [](engine::GameObject& go) -> std::optional<LanguageCompoment::TextTarget> {
            engine::Text* text = go.GetComponent<engine::Text>();
            if (!text) return std::nullopt;
            // The closures hold a Ref and test it on every call, because a target may be kept
            // longer than its element. With the Ref empty, the setters do nothing and the size
            // reads as 0.
            engine::Ref<engine::Text> ref(text);
            LanguageCompoment::TextTarget t;
            t.fontSize = [ref] { return ref ? ref->fontSize : 0; };
            t.setFontSize = [ref](int size) {
                if (ref) ref->fontSize = size;
            };
            t.setText = [ref](const std::string& s) {
                if (ref) ref->setText(s);
            };
            return t;
        };
    if (!LanguageCompoment::findImage)
        LanguageCompoment::findImage = [](engine::GameObject& go) -> std::optional<LanguageCompoment::ImageTarget> {
            engine::Image* image = go.GetComponent<engine::Image>();
            if (!image) return std::nullopt;
            engine::Ref<engine::Image> ref(image);
            LanguageCompoment::ImageTarget t;
            t.setSpriteNativeSize = [ref](const std::string& name) {
                // The image may be gone by the time a language change reaches it. The sprite is
                // set before the native size, since that size comes from the sprite.
                if (!ref) return;
                ref->SetSpriteByName(name);
                ref->SetNativeSize();
            };
            return t;
        };
}

// Calling an empty std::function throws, so a hook that nobody filled is skipped here. It fits
// hooks without arguments; those that take arguments or whose result matters are tested where they
// are called.
template <class T>
void Run(const std::function<T>& hook) {
    if (hook) hook();
}
}  // namespace

StartupHooks& StartupHooks::Get() {
    static StartupHooks hooks;
    return hooks;
}

namespace {
std::vector<StartupHooks::Installer>& Installers() {
    // A function-local static is built on first use, so AddInstaller also works from static
    // initialisers in other source files, whatever order those run in.
    static std::vector<StartupHooks::Installer> installers;
    return installers;
}
}  // namespace

// Does not look for duplicates: an installer added twice runs twice. The constant true lets a
// registration stand as the initialiser of a static variable.
bool StartupHooks::AddInstaller(Installer installer) {
    Installers().push_back(installer);
    return true;
}

void StartupHooks::RunInstallers() {
    // Runs in the order of registration. An installer must not call AddInstaller itself, as
    // growing the vector would invalidate this loop.
    for (Installer install : Installers()) install();
}

namespace {
std::vector<StartupHooks::ProcessReset>& ProcessResets() {
    static std::vector<StartupHooks::ProcessReset> resets;
    return resets;
}
}  // namespace

bool StartupHooks::AddProcessReset(ProcessReset reset) {
    ProcessResets().push_back(reset);
    return true;
}

void StartupHooks::RunProcessResets() {
    for (ProcessReset reset : ProcessResets()) reset();
}

StartupHooks& ScriptMain::Hooks() { return StartupHooks::Get(); }

std::optional<engine::Json>& ScriptMain::SettingsOverride() {
    // Empty means no override. Awake reads it, so it has to be filled before the controller wakes.
    static std::optional<engine::Json> settings;
    return settings;
}

// Clears static state only. The lists of installers and resets stay registered, and started_ and
// launchPath_ belong to the instance, so a restart needs a new ScriptMain. The registered resets
// run first, while the managers cleared below still hold their data.
void ScriptMain::ResetProcessState() {
    isUpdate = false;
    s_startupFailure.clear();
    StartupHooks::RunProcessResets();
    DataManager::Clear();
    LanguageManager::Reset();
    Timer::Reset();
    ApplicationStatusManager::Reset();
    UIManager::Reset();
    UISystemManager::Clear();
    PoolManager::Reset();
    ResPath::pathDic.clear();
    UIAdapt::ResetOffsets();
}

void ScriptMain::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    GameScene::Read(fields, ctx);
    ApplySettings(fields);
}

// Checks kinds, not values, and returns the first problem found. A missing switch is fine, as it
// keeps its default. ApplySettings is the lenient counterpart: it logs a bad switch and carries
// on.
std::string ScriptMain::CheckSettings(const engine::Json& fields) {
    if (!fields.is_object()) return "the scene switches are not a JSON object";
    for (const char* key : {"isCertification", "isAgreement", "isAllAD", "isLogError", "logEnable"}) {
        auto it = fields.find(key);
        if (it != fields.end() && !it->is_boolean()) return std::string("'") + key + "' must be true or false";
    }
    if (auto it = fields.find("language"); it != fields.end() && !it->is_number_integer() && !it->is_string())
        return "'language' must be 0, 1, \"Chinese\" or \"English\"";
    return {};
}

void ScriptMain::ApplySettings(const engine::Json& fields) {
    // Each switch on its own: one of the wrong kind is logged and skipped, the others still apply.
    auto flag = [&](const char* key, bool& field) {
        // A switch that is absent leaves the field untouched, which lets an override name just the
        // switches it wants to change.
        auto it = fields.find(key);
        if (it == fields.end()) return;
        if (it->is_boolean()) field = it->get<bool>();
        else engine::Log::Warningf("scene switch '{}' must be true or false; keeping {}", key, field);
    };
    flag("isCertification", isCertification);
    flag("isAgreement", isAgreement);
    flag("isAllAD", isAllAD);
    flag("isLogError", isLogError);
    flag("logEnable", logEnable);
    // The number 1 and the name "English" select English; every other number or name selects
    // Chinese.
    if (auto it = fields.find("language"); it != fields.end()) {
        if (it->is_number_integer())
            language = it->get<std::int64_t>() == 1 ? Language::English : Language::Chinese;
        else if (it->is_string())
            language = it->get<std::string>() == "English" ? Language::English : Language::Chinese;
        else
            engine::Log::Warning("scene switch 'language' must be a number or a name; keeping the default");
    }
}

// The installers run here so that the hooks are filled before Start uses them. The override comes
// last so that it wins over the values Read took from the scene.
void ScriptMain::Awake() {
    s_inst.Reset(this);
    StartupHooks::RunInstallers();
    InstallAdServices();
    if (auto& settings = SettingsOverride()) ApplySettings(*settings);
}

void ScriptMain::OnDestroy() {
    // A controller that has already been replaced by a newer one must not clear the newer one's
    // pointer or its ad manager.
    if (s_inst.get() == this) {
        s_inst.Reset();
        // Ad results still on their way must not reach a scene that is going away.
        SDK_AD_Manager::DestroyInstance();
    }
}

void ScriptMain::Start() { StartUp(); }

// Runs once per instance, even after a failure, since started_ is set first. The order matters: an
// unfinished store is cleared before AppLaunch lets the models load their saved values, and the
// daily resets need those models. It ends at the first gate; the agreement dialog, when shown,
// holds back OnEnter while the rest of this method still runs.
void ScriptMain::StartUp() {
    if (started_) return;
    started_ = true;
    // 1. A player who left during the tutorial starts again from nothing.
    isGuideComplete = ReadGuideComplete();
    // Must come before AppLaunch, or the models would hold values that the store no longer has.
    if (!isGuideComplete) ClearUnfinishedStore();
    // 2. Without its tables the game cannot run: a missing or broken one ends start-up here.
    try {
        AppLaunch();
    } catch (const std::exception& e) {
        FailStartUp(e.what());
        return;
    }
    // 3.
    if (CheckDailyUpdate()) {
        engine::Log::Info("daily update");
        Run(Hooks().onlineAwardDailyReset);
        Run(Hooks().giftPackDailyReset);
        isDailyReset = true;
    }
    // 4. Read only; writing it back would move it.
    if (SPrefStore::HasKey(outTimeIndex)) outAppTime = SPrefStore::GetDateTime(outTimeIndex, engine::DateTime::MinValue());
    // 5.
    bool verified = SPrefStore::GetInt(PrefKeys::bVerifyStr, 0) != 0;
    // Uses the flag as it was before the gates. A player verified in an earlier run gets the ad
    // set-up here; one who is verified during this run gets it from InitSDKAfterAgreement in
    // OnEnter, so OnEnter does not repeat it for the first.
    if (verified) InitAdAttribution();
    RegisterScene();
    if (verified) SDK_AD_Manager::Inst().Init();
    // 6.
    Run(Hooks().openLaunchBar);
    // 7. The gates: agreement, then identity (OnEnter), then play time (OnEnterSuccess).
    bool accepted = Hooks().agreementAccepted && Hooks().agreementAccepted();
    // The dialog opens only if the switch is on, acceptance is not confirmed and a dialog hook
    // exists. A missing agreementAccepted hook counts as not accepted; a missing openAgreement
    // hook goes straight on to OnEnter.
    if (isAgreement && !accepted && Hooks().openAgreement)
        Hooks().openAgreement();
    else
        OnEnter(false);
    // 8, 9.
    CheckZeroClockSpan();
    if (Hooks().reportEvent) Hooks().reportEvent("SINGIN");
}

void ScriptMain::AppLaunch() {
    // The scene's language is handed over before LanguageManager::Init, and the language is ready
    // before the models load. Exceptions from these steps are left to StartUp, which turns them
    // into a failed start.
    LanguageManager::SetSceneLanguage(language);
    LanguageManager::Init();
    DataManager::Init();
    ApplicationManager* app = ApplicationManager::Instance();
    if (!app) app = gameObject()->AddComponent<ApplicationManager>();
    // The log switches are copied before the manager's own AppLaunch so that it starts with them.
    // An existing manager is reused, and launched() keeps it from launching twice.
    app->isLogError = isLogError;
    app->logEnable = logEnable;
    if (!app->launched()) app->AppLaunch();
    InstallLanguageTargets();
    SceneMgr::Init(gameObject());
}

void ScriptMain::FailStartUp(const std::string& why) {
    // The reason is kept in a static, so it can still be read through StartupFailure after the
    // scene is gone.
    s_startupFailure = why;
    engine::Log::Errorf("the game cannot start: {}", why);
    if (engine::Engine* e = engine::Engine::Current()) e->RequestQuit();
}

// Three ways on: a stored non-zero flag goes straight to OnEnterSuccess; no flag with the identity
// check on opens the dialog and stops here; no flag with the check off stores 1, starts the SDKs
// and goes on.
void ScriptMain::OnEnter(bool) {
    int verified = SPrefStore::GetInt(PrefKeys::bVerifyStr, 0);
    if (verified == 0 && isCertification) {
        if (Hooks().openCertification) {
            Hooks().openCertification();
            return;
        }
        // Without the dialog the player goes on unchecked, but is never recorded as verified.
        engine::Log::Warning("the identity check is switched on but this build has no identity dialog");
        // The flag stays 0, so the next start comes through this check again, and
        // InitSDKAfterAgreement is not called on this path.
        OnEnterSuccess();
        return;
    }
    if (verified == 0) {
        SPrefStore::SetInt(PrefKeys::bVerifyStr, 1);
        InitSDKAfterAgreement();
    }
    OnEnterSuccess();
}

void ScriptMain::OnEnterSuccess() {
    // Play time is asked about only with the identity check on and a canPlayNow hook present. A
    // refusal ends here, before rooms, launch bar, staff or home are set up.
    if (isCertification && Hooks().canPlayNow && !Hooks().canPlayNow()) {
        Run(Hooks().blockMinor);
        return;
    }
    Run(Hooks().initRooms);
    Run(Hooks().startLaunchBar);
    CountOfflineAward();
    Run(Hooks().initStaff);
    Run(Hooks().openHome);
}

void ScriptMain::RealyStart() {
    // A missing key reads as 1, so a fresh or just cleared store takes the first-launch path.
    if (SPrefStore::GetInt(PrefKeys::isFirstLog, 1) == 1) {
        launchPath_ = 1;
        Run(Hooks().firstLaunchGiftPack);
        OpenOpeningStory();
        Run(Hooks().showOutdoorRoom);
        Run(Hooks().hideHomeTaskPanel);
        SPrefStore::SetInt(PrefKeys::isFirstLog, 0);
        // The simulation waits for a tutorial step to set isUpdate.
    } else {
        launchPath_ = 2;
        Run(Hooks().showHallRoom);
        Run(Hooks().initGuests);
        // Lets Update begin its heartbeat; until then it returns at once.
        isUpdate = true;
    }
    Run(Hooks().rubbishGuideState);
    PlaySound::Play(PlaySound::Source::Game, "bg", true, 1);
    // Replaces the stored kill time with the present, so anything that needs the previous
    // session's value must have read it by now.
    SetKillAppTime(engine::Clock::Now());
}

// The story hook receives the next step and has to call it, or the guide never starts. With no
// story the guide starts at once.
void ScriptMain::OpenOpeningStory() {
    auto then = [] { Run(Hooks().startGuide); };
    if (Hooks().playOpeningStory)
        Hooks().playOpeningStory(then);
    else
        then();
}

// Stored at once because ReadGuideComplete reads it at the next start; storing 0 makes that start
// clear the store.
void ScriptMain::SetIsGuideComplete(bool complete) {
    isGuideComplete = complete;
    SPrefStore::SetInt(PrefKeys::GuideIsComplte, complete ? 1 : 0);
}

void ScriptMain::SetKillAppTime(engine::DateTime when) {
    killAppTime = when;
    SPrefStore::SetDateTime(killTimeIndex, when);
}

void ScriptMain::SetOutAppTime(engine::DateTime when) {
    // Field and store change together, so a resume in this process and a later start see the same
    // time.
    outAppTime = when;
    SPrefStore::SetDateTime(outTimeIndex, when);
}

void ScriptMain::CountOfflineAward() { Run(Hooks().countOfflineAward); }

void ScriptMain::UpdateAtZeroClock(engine::DateTime dateTime) {
    GameScene::UpdateAtZeroClock(dateTime);
    Run(Hooks().onlineAwardDailyReset);
    Run(Hooks().refreshHomeAwardIcon);
    Run(Hooks().giftPackDailyReset);
    Run(Hooks().refreshMallTiles);
    // The sign-in compares dates by itself, but its dot only looks again when asked.
    Run(Hooks().refreshSignInRedDot);
}

void ScriptMain::WatchAd(int adType, std::function<void()> onSuccess, std::function<void()> onFail) {
    adRequest_.Watch(adType, std::move(onSuccess), std::move(onFail));
    // isAd is a copy of the request's state, refreshed here and in VideoAdDone. OnApplicationPause
    // reads it to tell a return from an ad from a real absence.
    isAd = adRequest_.isAd();
}

void ScriptMain::VideoAdDone(bool isSuccessfulView, bool isCallToActionClicked) {
    GameScene::VideoAdDone(isSuccessfulView, isCallToActionClicked);
    adRequest_.Done(isSuccessfulView);
    isAd = adRequest_.isAd();
}

void ScriptMain::InstallAdServices() {
    AdRequestServices s;
    s.openLoading = [] { UIManager::OpenUIWindow("PanelLoading"); };
    s.closeLoading = [] {
        // The ad flow may ask to close a panel that is not open; that request is dropped here.
        if (UIManager::GetUI("PanelLoading")) UIManager::CloseUIWindow("PanelLoading");
    };
    s.showTip = [](const std::string& tip) {
        if (Tips* tips = Tips::Inst()) tips->ShowTips(tip);
    };
    s.delayRealSeconds = [](float seconds, std::function<void()> action) {
        Timer::DelayCallBack(seconds, true, [action = std::move(action)] {
            // Guards against an empty action, which would throw when the timer fires.
            if (action) action();
        });
    };
    s.getLanguage = [](const std::string& key) { return LanguageManager::GetLanguage(key); };
    adRequest_.SetServices(std::move(s));
}

void ScriptMain::Update() {
    if (!isUpdate) return;
    // Adds up frame time and acts once it reaches a second. With frames of 0.4 s the sum goes 0.4,
    // 0.8, 1.2, then the work runs and the count restarts from 0, dropping the extra 0.2. Saving
    // the kill time on each beat leaves a recent value in the store even if the process ends
    // without notice.
    timer += engine::Time::deltaTime();
    if (timer < 1) return;
    Run(Hooks().refreshCurrencyRedDot);
    SetKillAppTime(engine::Clock::Now());
    timer = 0;
}

void ScriptMain::OnApplicationPause(bool pause) {
    GameScene::OnApplicationPause(pause);
    if (pause) {
        SetOutAppTime(engine::Clock::Now());
        engine::Log::Info("pause");
        return;
    }
    // The first resume call only clears the flag: it moves no timers and counts no offline award.
    if (isFirst) {
        isFirst = false;
        return;
    }
    if (!isGuideComplete) {
        // While the tutorial is unfinished, the time away is passed on to shift the award and gift
        // timers. Paused at 10:00 and resumed at 10:30, both hooks get 30 minutes. Once it is
        // finished, the absence counts towards the offline award instead, unless an ad caused it.
        engine::TimeSpan gap = engine::Clock::Now() - outAppTime;
        if (Hooks().shiftOnlineAwardTime) Hooks().shiftOnlineAwardTime(gap);
        if (Hooks().shiftGiftPackTimes) Hooks().shiftGiftPackTimes(gap);
    } else if (!isAd) {
        CountOfflineAward();
    }
    isFirst = false;
    engine::Log::Info("focus on");
}

}  // namespace game
