// Store, boot, platform notifications and restart of one game run.
#include "AppSession.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "RecordedAdSdk.h"
#include "SessionRecorder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/ScriptMain.h"
#include "game/data/LanguageManager.h"
#include "game/ui/feedback/Tips.h"

// Runs one game over a store: Start opens or fills the store, makes it the current one and boots a
// scene, and Step then drives that scene frame by frame. Pause, Resume and Quit pass the phone's
// notifications to the running game and set the flags that stop Step. The restarts go through
// Teardown and then Boot, so the store and config_ outlive each scene. Trouble with saving is
// parked as a tip key until a frame finds the scene able to show it.
AppSession::AppSession(Config config) : config_(std::move(config)) {}

// The store stays current through Teardown, because the quit notification may still write to it.
// The pointer is cleared before prefs_, a member, is destroyed.
AppSession::~AppSession() {
    Teardown();
    engine::Prefs::SetCurrent(nullptr);
}

std::optional<engine::Json> AppSession::ReadSceneSettings(const std::string& path, std::string& error) {
    // A settings file is a handful of switches; anything this large is the wrong file.
    constexpr std::uintmax_t kMaxBytes = 1 << 20;
    // With an error code the size query does not throw. When the size cannot be had, the check is
    // skipped and opening the file decides.
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxBytes) {
        error = "the scene settings file '" + path + "' is larger than 1 MB";
        return std::nullopt;
    }
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the scene settings file '" + path + "'";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    engine::Json j = engine::ParseJsonOrDiscard(text.str(), /*allowComments=*/true);
    if (j.is_discarded() || !j.is_object()) {
        error = "the scene settings file '" + path + "' is not a JSON object";
        return std::nullopt;
    }
    if (std::string why = game::ScriptMain::CheckSettings(j); !why.empty()) {
        error = "the scene settings file '" + path + "': " + why;
        return std::nullopt;
    }
    return j;
}

// A locked or failed profile returns before prefs_ is set, while a recovered one plays on with the
// fresh store and a waiting tip.
bool AppSession::Start() {
    if (config_.profileDir) {
        engine::Prefs::OpenResult opened = engine::Prefs::Open(config_.profileDir->string());
        switch (opened.status) {
            case engine::Prefs::OpenStatus::Ok: break;
            case engine::Prefs::OpenStatus::Recovered:
                engine::Log::Warningf("the saved data was damaged and was moved aside to {}; starting afresh",
                                      opened.movedAside);
                pendingTipKey_ = "save_damaged";
                break;
            case engine::Prefs::OpenStatus::Locked:
            case engine::Prefs::OpenStatus::Failed:
                error_ = opened.message.empty() ? "the profile cannot be opened" : opened.message;
                return false;
        }
        prefs_ = std::move(opened.prefs);
        // The player learns once that progress is not being saved; the game plays on meanwhile.
        prefs_->SetOnWritesFailing([this](const std::string& reason) {
            // Only one key is held, so this replaces a damage tip that has not been shown yet.
            engine::Log::Errorf("progress cannot be saved right now ({}); holding it until the store takes writes",
                                reason);
            pendingTipKey_ = "save_failed";
        });
    } else {
        prefs_ = engine::Prefs::OpenInMemory();
        for (const auto& [key, value] : config_.initialStore) {
            if (const auto* i = std::get_if<std::int64_t>(&value))
                prefs_->SetInt(key, static_cast<std::int32_t>(*i));
            else
                prefs_->SetString(key, std::get<std::string>(value));
        }
    }
    engine::Prefs::SetCurrent(prefs_.get());
    // Set before Boot, since the scene reads its switches as it starts.
    game::ScriptMain::SettingsOverride() = config_.sceneSettings;
    if (config_.storeOpened) config_.storeOpened(*prefs_);
    return Boot();
}

// Builds a new session from config_, so a restart changes the seed or clock by editing config_
// first. The per-boot counter and both flags start over, while framesRun_ keeps counting across
// boots.
bool AppSession::Boot() {
    engine::GameSession::Config c;
    c.resRoot = config_.resRoot;
    c.seed = config_.seed;
    c.clock = config_.clock;
    if (config_.profileDir) c.profileDir = *config_.profileDir;
    session_ = std::make_unique<engine::GameSession>(c);
    runFrames_ = 0;
    paused_ = false;
    quit_ = false;
    if (!session_->Boot()) {
        error_ = "the scene file is broken";
        return false;
    }
    return true;
}

void AppSession::Step(float frameTime) {
    if (!session_ || paused_ || quit_) return;
    SessionRecorder* recorder = SessionRecorder::Current();
    if (recorder) recorder->BeginFrame(framesRun_, frameTime);
    // Recorded ad answers go out before the scene steps, so the game meets them within this frame.
    if (RecordedAdSdk* ads = RecordedAdSdk::Installed()) ads->Deliver();
    session_->Step(frameTime);
    // Raised between the recorder's two calls: the very first frame begins as 0 and ends as 1.
    ++framesRun_;
    // Input queued from now on is handled in the next frame.
    if (recorder) recorder->EndFrame(framesRun_);
    if (!pendingTipKey_.empty())
        if (game::Tips* tips = game::Tips::Inst()) {
            tips->ShowTips(game::LanguageManager::GetLanguage(pendingTipKey_));
            pendingTipKey_.clear();
        }
    // Counts frames of this boot, so the first resume is sent again after every restart.
    if (++runFrames_ == 1)
        if (game::ScriptMain* main = game::ScriptMain::Inst()) main->OnApplicationPause(false);
}

// Checks before each frame, so a quit or pause during a frame still counts that frame and stops
// the next. The result may therefore be less than asked.
long AppSession::Run(long frames) {
    long ran = 0;
    for (; ran < frames && !quitRequested() && !paused_; ++ran) Step();
    return ran;
}

bool AppSession::quitRequested() { return quit_ || !session_ || session_->engine().quitRequested(); }

void AppSession::Pause() {
    if (paused_) return;
    paused_ = true;
    if (SessionRecorder* recorder = SessionRecorder::Current()) recorder->Event("pause");
    if (game::ScriptMain* main = game::ScriptMain::Inst()) main->OnApplicationPause(true);
    // Comes after the game's own pause handling, so what it stores there is part of the
    // checkpoint.
    if (prefs_) prefs_->Checkpoint();
}

void AppSession::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (SessionRecorder* recorder = SessionRecorder::Current()) recorder->Event("resume");
    if (game::ScriptMain* main = game::ScriptMain::Inst()) main->OnApplicationPause(false);
}

void AppSession::Quit() {
    if (quit_) return;
    // Set before the game is told, so the notification goes out once per boot even if Quit is
    // called again from inside it.
    quit_ = true;
    if (game::ScriptMain* main = game::ScriptMain::Inst()) main->OnApplicationQuit();
}

// The order matters: outside users let go first, then the game hears of the quit while its scene
// still exists, then the scene goes, and the process-wide state is reset last.
void AppSession::Teardown() {
    if (session_ && onSessionEnd_) onSessionEnd_();
    if (session_ && !quit_) Quit();
    session_.reset();
    game::ScriptMain::ResetProcessState();
}

bool AppSession::Restart(std::optional<engine::DateTime> at) {
    if (SessionRecorder* recorder = SessionRecorder::Current())
        recorder->Event("restart", at ? engine::Json{{"at", at->Ticks()}} : engine::Json::object());
    Teardown();
    // A set clock keeps its moment: the new process starts where the old one stopped.
    if (at)
        config_.clock = *at;
    else if (engine::Clock::IsManual())
        config_.clock = engine::Clock::Now();
    return Boot();
}

// Unlike Restart it sends no event to a recorder. The callback gets the store after the quit has
// written to it and before the new scene reads it.
bool AppSession::RestartWithSeed(uint64_t seed, const std::function<void(engine::Prefs&)>& betweenRuns) {
    Teardown();
    config_.seed = seed;
    if (engine::Clock::IsManual()) config_.clock = engine::Clock::Now();
    if (betweenRuns) betweenRuns(*prefs_);
    return Boot();
}
