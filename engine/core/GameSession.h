// One run of the game on the engine: sets the resource root, the seed and the clock, builds the scene file
// when it exists, and steps frames. The app's runner and the tests' headless harness both use it, so tests
// boot the game exactly as `lantern-kitchen --headless` does.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"

namespace engine {

class GameSession {
public:
    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
    static constexpr const char* kScenePath = "scene/GameScene";

    struct Config {
        std::filesystem::path resRoot = "res";
        // Built when it exists under the root; empty = start with an empty scene.
        std::string scenePath = kScenePath;
        // Seeds the global Random; none = a seed from the system.
        std::optional<uint64_t> seed = {};
        // Sets a manual clock that moves with the frames from this moment; none = the system clock.
        std::optional<DateTime> clock = {};
        // Where the player's saved data lives (--profile); none = the platform's default folder.
        std::optional<std::filesystem::path> profileDir = {};
    };

    // The session that is running (the newest one alive), or nullptr.
    static GameSession* Current();

    explicit GameSession(Config config);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False when the scene file exists but cannot be built (logged).
    bool Boot();

    // Steps `frames` frames of the given length, stopping early when quit is requested; returns frames run.
    long Run(long frames, float frameTime = kHeadlessFrameTime);
    void Step(float frameTime = kHeadlessFrameTime) { engine_->Step(frameTime); }

    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->scene(); }
    const Config& config() const { return config_; }
    bool sceneLoaded() const { return sceneLoaded_; }

private:
    Config config_;
    std::unique_ptr<Engine> engine_;
    bool sceneLoaded_ = false;
    GameSession* previous_ = nullptr;
};

}  // namespace engine
