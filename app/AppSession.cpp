// Store, boot, platform notifications and restart of one game run.
#include "AppSession.h"

#include <fstream>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/ScriptMain.h"

AppSession::AppSession(Config config) : config_(std::move(config)) {}

AppSession::~AppSession() {
    Teardown();
    engine::Prefs::SetCurrent(nullptr);
}

std::optional<engine::Json> AppSession::ReadSceneSettings(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the scene settings file '" + path + "'";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    engine::Json j = engine::Json::parse(text.str(), nullptr, false, true);
    if (j.is_discarded() || !j.is_object()) {
        error = "the scene settings file '" + path + "' is not a JSON object";
        return std::nullopt;
    }
    return j;
}

bool AppSession::Start() {
    if (config_.profileDir) {
        engine::Prefs::OpenResult opened = engine::Prefs::Open(config_.profileDir->string());
        switch (opened.status) {
            case engine::Prefs::OpenStatus::Ok: break;
            case engine::Prefs::OpenStatus::Recovered:
                engine::Log::Warningf("the saved data was damaged and was moved aside to {}; starting afresh",
                                      opened.movedAside);
                break;
            case engine::Prefs::OpenStatus::Locked:
            case engine::Prefs::OpenStatus::Failed:
                error_ = opened.message.empty() ? "the profile cannot be opened" : opened.message;
                return false;
        }
        prefs_ = std::move(opened.prefs);
    } else {
        prefs_ = engine::Prefs::OpenInMemory();
    }
    engine::Prefs::SetCurrent(prefs_.get());
    game::ScriptMain::SettingsOverride() = config_.sceneSettings;
    return Boot();
}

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
    session_->Step(frameTime);
    ++framesRun_;
    if (++runFrames_ == 1)
        if (game::ScriptMain* main = game::ScriptMain::Inst()) main->OnApplicationPause(false);
}

long AppSession::Run(long frames) {
    long ran = 0;
    for (; ran < frames && !quitRequested() && !paused_; ++ran) Step();
    return ran;
}

bool AppSession::quitRequested() { return quit_ || !session_ || session_->engine().quitRequested(); }

void AppSession::Pause() {
    if (paused_) return;
    paused_ = true;
    if (game::ScriptMain* main = game::ScriptMain::Inst()) main->OnApplicationPause(true);
    if (prefs_) prefs_->Checkpoint();
}

void AppSession::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (game::ScriptMain* main = game::ScriptMain::Inst()) main->OnApplicationPause(false);
}

void AppSession::Quit() {
    if (quit_) return;
    quit_ = true;
    if (game::ScriptMain* main = game::ScriptMain::Inst()) main->OnApplicationQuit();
}

void AppSession::Teardown() {
    if (session_ && !quit_) Quit();
    session_.reset();
    game::ScriptMain::ResetProcessState();
}

bool AppSession::Restart(std::optional<engine::DateTime> at) {
    Teardown();
    // A set clock keeps its moment: the new process starts where the old one stopped.
    if (at)
        config_.clock = *at;
    else if (engine::Clock::IsManual())
        config_.clock = engine::Clock::Now();
    return Boot();
}
