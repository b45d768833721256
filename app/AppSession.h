// One run of the game as the platform sees it: the profile's store, the scene switches, the game session,
// and the notifications a phone sends (the resume right after start, pause, resume, quit). Restart quits and
// boots again on the same profile, keeping a set clock.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/GameSession.h"
#include "engine/core/Json.h"
#include "engine/platform/Prefs.h"

class AppSession {
public:
    struct Config {
        std::filesystem::path resRoot;
        std::optional<uint64_t> seed;
        std::optional<engine::DateTime> clock;
        // Empty: an in-memory store (nothing is kept after the run).
        std::optional<std::filesystem::path> profileDir;
        std::optional<engine::Json> sceneSettings;
        // Runs once the store is open, before the scene boots (a recording keeps the store as it starts).
        std::function<void(engine::Prefs&)> storeOpened;
        // Entries an in-memory store starts with (a replay starts from the recorded store).
        std::vector<engine::Prefs::Entry> initialStore;
    };

    explicit AppSession(Config config);
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // Opens the store and boots the scene. False (with error()) when the profile is locked by another game,
    // the store cannot be made, or the scene file is broken.
    bool Start();
    const std::string& error() const { return error_; }

    // One frame; the first frame of a run is followed by the platform's first resume notification.
    // Does nothing while paused (a phone in the background runs no frames).
    void Step(float frameTime = engine::GameSession::kHeadlessFrameTime);
    long Run(long frames);
    long framesRun() const { return framesRun_; }

    void Pause();
    void Resume();
    bool paused() const { return paused_; }
    // Tells the game it quits (logout time) and ends the run.
    void Quit();
    // Quit, then boot again on the same store; the wall clock keeps the moment it had, or is set to `at`
    // between the quit and the new start (time spent with the game closed).
    bool Restart(std::optional<engine::DateTime> at = std::nullopt);
    // Quit, then boot again with `seed`; `betweenRuns` runs with the old game gone and the new one not yet
    // started (a recording starts there, from the store as the next boot finds it).
    bool RestartWithSeed(uint64_t seed, const std::function<void(engine::Prefs&)>& betweenRuns);
    bool quitRequested();

    engine::GameSession* session() { return session_.get(); }
    engine::Prefs* prefs() { return prefs_.get(); }
    // Runs just before a game session ends (a restart or the end of the run): what draws or feeds that
    // session lets go of it there.
    void SetOnSessionEnd(std::function<void()> fn) { onSessionEnd_ = std::move(fn); }

    // Reads a scene settings file: a JSON object, or an error text.
    static std::optional<engine::Json> ReadSceneSettings(const std::string& path, std::string& error);

private:
    bool Boot();
    void Teardown();

    Config config_;
    std::unique_ptr<engine::Prefs> prefs_;
    std::unique_ptr<engine::GameSession> session_;
    std::string error_;
    std::function<void()> onSessionEnd_;
    // A language key of a tip the player is shown once the scene can show tips (saving trouble).
    std::string pendingTipKey_;
    long framesRun_ = 0;
    long runFrames_ = 0;  // frames of this boot
    bool paused_ = false;
    bool quit_ = false;
};
