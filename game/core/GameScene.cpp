// Player settings, logout time, the daily check and the midnight timer of the scene base.
#include "game/core/GameScene.h"

#include "game/platform/SDK_CP_Manager.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/Host.h"
#include "engine/core/TemplateContext.h"
#include "engine/routines/RoutineWaits.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageManager.h"
#include "game/data/SPrefStore.h"
#include "game/core/StartupHooks.h"
#include "game/platform/SDK_AD_Manager.h"
#include "game/ui/SoundManger.h"
#include "game/ui/Timer.h"
#include "game/ui/UIManager.h"

namespace game {

// Keeps the player settings and the logout time in the store and applies them to sound, language,
// vibration and the daily check; it also starts the ads. The store holds the master copy of the
// settings: getters reload from it, setters change the copy in memory and write it back at once.
// RegisterScene loads that copy, which the setters need. Pausing and quitting store the time that
// CheckDailyUpdate later compares with the clock, while CheckZeroClockSpan covers a midnight that
// passes during play.
GameScene::GameScene() {
    AnswerHostMethod("SetRemoteConfigValue",
                     [](const std::string& json) { SDK_CP_Manager::Inst().SetRemoteConfigValue(json); });
}

std::function<void(std::int64_t)>& GameScene::VibrateService() {
    // One function object for the whole program, built on first use; the returned reference lets a
    // caller assign a replacement or clear it again.
    static std::function<void(std::int64_t)> service;
    return service;
}

// ---------------------------------------------------------------- player settings

CPlayerSetting& GameScene::GetPlayerSetting() {
    // Emplaced only once, so references handed out earlier stay on the same object. A reload that
    // parses overwrites changes in it that were not saved.
    if (!playerSetting_) playerSetting_.emplace();
    if (SPrefStore::HasKey(CPlayerSetting::kKey))
        CPlayerSetting::Decode(SPrefStore::GetString(CPlayerSetting::kKey), *playerSetting_);
    return *playerSetting_;
}

void GameScene::SavePlayerSetting() {
    // Writes nothing until a record has been loaded, so bare defaults cannot replace the stored
    // one.
    if (playerSetting_) SPrefStore::SetString(CPlayerSetting::kKey, playerSetting_->Encode());
}

int GameScene::GetCutoutHeight() const { return engine::Host::Get().CutoutHeight(); }
int GameScene::GetVirtualHomeButtonHeight() const { return engine::Host::Get().HomeBarHeight(); }

bool GameScene::GetMute() { return GetPlayerSetting().bMuteMusic; }
bool GameScene::GetMuteSound() { return GetPlayerSetting().bMuteSound; }
bool GameScene::GetVibrateState() { return GetPlayerSetting().bVibrate; }

bool GameScene::SetMute(bool mute) {
    if (!playerSetting_) return false;
    playerSetting_->bMuteMusic = mute;
    // Saved whether or not a sound manager exists; without one, the choice reaches it when
    // RegisterScene applies the stored mute states.
    SavePlayerSetting();
    if (SoundManger* sm = SoundManger::Inst()) sm->SetMute(mute);
    return true;
}

bool GameScene::SetMuteSound(bool mute) {
    if (!playerSetting_) return false;
    playerSetting_->bMuteSound = mute;
    SavePlayerSetting();
    if (SoundManger* sm = SoundManger::Inst()) sm->SetMuteSound(mute);
    return true;
}

bool GameScene::SetVibrate(bool vibrate) {
    if (!playerSetting_) return false;
    playerSetting_->bVibrate = vibrate;
    SavePlayerSetting();
    return true;
}

void GameScene::Vibrate(std::int64_t millisecond) {
    // Reads the flag from memory without a reload, so nothing vibrates before the record has first
    // been loaded.
    if (!playerSetting_ || !playerSetting_->bVibrate) return;
    // An installed service takes the place of both the host's vibrator and the desktop shake.
    if (auto& service = VibrateService()) {
        service(millisecond);
        return;
    }
    engine::Host& host = engine::Host::Get();
    if (!host.HasActivity()) return;  // no activity, no vibrator
    host.Vibrate(millisecond);
    if (dynamic_cast<engine::DesktopHost*>(&host)) DesktopVibrate(millisecond);
}

void GameScene::DesktopVibrate(std::int64_t millisecond) {
    engine::Log::Infof("vibrate {} ms", millisecond);
    // A desktop has no motor: nudge the UI instead, as long as the buzz would last.
    engine::GameObject* root = UIManager::hasInit ? UIManager::GetUIManagerGo() : nullptr;
    if (!root || root->childCount() == 0 || !engine::Engine::Current()) return;
    engine::GameObject* canvas = root->child(0);
    // Tweens still running on the canvas end first, so quick buzzes do not pile up; a buzz of 250
    // ms then shakes for 0.25 s.
    engine::KillTweens(&canvas->rect(), true);
    engine::DOShakeAnchorPos(canvas->rect(), static_cast<float>(millisecond) / 1000.0f, 12.0f, 20);
}

void GameScene::RegisterScene() {
    // The sound manager lives on an object of its own.
    if (!SoundManger::Inst()) {
        engine::GameObject* go = engine::Scene::Current()->CreateObject("SoundManger");
        go->AddComponent<SoundManger>();
    }
    CPlayerSetting& setting = GetPlayerSetting();
    // The previous login time is overwritten here and saved, so code that needs it must read it
    // before RegisterScene runs.
    setting.lastLoginTime = engine::Clock::Now();
    SavePlayerSetting();
    langType = LanguageManager::IsChinese() ? LanguageType::Chinese : LanguageType::English;
    ApplyLanguage();
    if (SoundManger* sm = SoundManger::Inst()) {
        sm->SetMute(setting.bMuteMusic);
        sm->SetMuteSound(setting.bMuteSound);
        if (engine::GameObject* sound = engine::Scene::Current()->Find("Sound")) sm->LoadSceneSounds(sound);
    }
}

// ---------------------------------------------------------------- logout time and daily resets

void GameScene::UpdateLogoutTime() {
    engine::DateTime now = engine::Clock::Now();
    SPrefStore::SetDateTime(LAST_LOGOUT_TIME, now);
    engine::Log::Infof("程序退出时间(实际为程序暂停时间)：{}", now.Ticks());
}

bool GameScene::IsNewDay(engine::DateTime last, engine::DateTime now) {
    // From 31 January to 1 February the day test fails and the month decides; from 31 December to
    // 1 January both fail and the year decides.
    if (now.Day() > last.Day()) return true;
    if (now.Month() > last.Month()) return true;
    return now.Year() > last.Year();
}

bool GameScene::CheckDailyUpdate() {
    // Stays true when no logout time was ever stored, so a first start reports the reset as due.
    bool due = true;
    if (SPrefStore::HasKey(LAST_LOGOUT_TIME)) {
        // A value that does not read as a time counts as no logout time: the reset runs, nothing is lost.
        // (the minimum date is year 1, so the rule makes the reset due)
        engine::DateTime last = SPrefStore::GetDateTime(LAST_LOGOUT_TIME, engine::DateTime::MinValue());
        due = IsNewDay(last, engine::Clock::Now());
    }
    engine::Log::Info(due ? "需要更新每日数据" : "不用更新每日数据");
    return due;
}

void GameScene::CheckZeroClockSpan() {
    if (midnightArmed_) return;
    engine::DateTime now = engine::Clock::Now();
    // At 22:30:00 the wait is 1 h 30 min, a total of 5400 s. At exactly midnight it is a whole
    // day, which is why the log line adds the days to the hours.
    engine::DateTime next = now.Date().AddDays(1);
    engine::TimeSpan wait = next - now;
    double total = wait.TotalSeconds();
    engine::Log::Infof("距离零点更新还有{}小时{}分钟{}秒，共计{}秒", wait.Hours() + wait.Days() * 24, wait.Minutes(),
                       wait.Seconds(), total);
    // Leaves midnightArmed_ false, so a later call can still arm the timer.
    if (total <= 0) return;
    midnightArmed_ = true;
    // Judged by the day that begins at midnight, not by the one now ending.
    bUpdateWeekly = next.DayOfWeek() == 1;
    StartRoutine(WaitForMidnight(total, next));
}

engine::Routine GameScene::WaitForMidnight(double seconds, engine::DateTime next) {
    // Game time: it stands still while the app is in the background.
    co_await engine::Seconds(seconds);
    // The daily step runs before the weekly one, and both are virtual, so a derived scene's
    // overrides are what gets called.
    UpdateAtZeroClock(next);
    if (bUpdateWeekly) UpdateWeeklyAtZeroClock();
}

void GameScene::UpdateAtZeroClock(engine::DateTime) { engine::Log::Info("每日数据零点更新"); }

void GameScene::UpdateWeeklyAtZeroClock() { engine::Log::Info("周数据零点更新"); }

// ---------------------------------------------------------------- ads

void GameScene::VideoAdDone(bool isSuccessfulView, bool isCallToActionClicked) {
    engine::Log::Infof("视频广告播放完毕 isSuccessfulView:{} isCallToActionClicked:{}", isSuccessfulView ? "True" : "False",
                       isCallToActionClicked ? "True" : "False");
    if (!isSuccessfulView) return;
    // The getter reloads from the store, so count and save belong together: with 4 stored, 5 is
    // written, and without the save the next getter would bring back 4.
    GetPlayerSetting().iWatchVideoADCount += 1;
    SavePlayerSetting();
}

void GameScene::InitSDKAfterAgreement() {
    engine::Log::Error("实名认证后的各种初始化");
    InitAdAttribution();
    SDK_AD_Manager::Inst().Init();
}

void GameScene::InitAdAttribution() {
    // Attribution needs the host's activity; without one (no host) there is nothing to attach it to.
    if (!engine::Host::Get().HasActivity()) {
        engine::Log::Error("ad attribution object failed to initialise: the host's Java activity is missing");
        return;
    }
    // Attribution belongs to the channel reporting, which plugs in here.
    if (auto& hook = StartupHooks::Get().initAdAttribution) hook();
}

void GameScene::DelayShowBanner(float seconds) {
    // While a delay is pending further calls are dropped along with their `seconds`;
    // ShowBannerFunc clears the flag.
    if (bannerDelayPending_) return;
    bannerDelayPending_ = true;
    engine::Log::Infof("banner延迟{}秒后打开", seconds);
    // The timer can outlast the scene, so the callback holds a reference it can test instead of a
    // bare `this`.
    engine::Ref<GameScene> self(this);
    Timer::DelayCallBack(seconds, [self] {
        if (self) self->ShowBannerFunc();
    });
}

void GameScene::ShowBannerFunc() {
    engine::Log::Info("banner延迟打开");
    SDK_AD_Manager::Inst().ReloadBannerAD();
    bannerDelayPending_ = false;
}

// ---------------------------------------------------------------- platform notifications

void GameScene::OnApplicationPause(bool pause) {
    engine::Log::Infof("响应程序暂停：{}", pause ? "True" : "False");
    // Mobile systems may end a paused app without any quit notice, so the time is already stored
    // at the pause.
    if (pause) UpdateLogoutTime();
}

void GameScene::OnApplicationQuit() {
    UpdateLogoutTime();
    // This also ends a midnight wait still in progress.
    StopAllRoutines();
}

// ---------------------------------------------------------------- scene fields

void GameScene::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    // The scene's fixed texts, pictures and language, read by the same reader as everywhere else.
    ReadLanguageSettings(fields, ctx);
}

}  // namespace game
