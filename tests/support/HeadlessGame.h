// The headless harness: boots the game the way `lantern-kitchen --headless` does (GameSession), then lets a
// test step frames, set the clock and look at objects. Global state it touches (clock, time scale, resource
// root) is put back when it goes.
//
//   HeadlessGame game({.scene = HeadlessGame::kGameScene});
//   game.SetClock(DateTime::FromCalendar(2024, 5, 1, 9, 0, 0));
//   game.StepSeconds(3.5);
//   auto* home = game.Find<PanelHome>("UIRoot/PanelHome");
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/GameSession.h"

namespace lk_test {

class HeadlessGame {
public:
    static constexpr const char* kGameScene = engine::GameSession::kScenePath;
    static constexpr float kFrame = engine::GameSession::kHeadlessFrameTime;

    struct Options {
        std::filesystem::path resRoot = LK_RES_DIR;
        std::string scene = {};  // empty: an empty scene
        uint64_t seed = 1;
        std::optional<engine::DateTime> clock = {};
    };

    HeadlessGame() : HeadlessGame(Options{}) {}
    explicit HeadlessGame(Options options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // False when the scene file was asked for and could not be built.
    bool booted() const { return booted_; }
    engine::Engine& engine() { return session_.engine(); }
    engine::Scene& scene() { return session_.scene(); }

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of frame time have passed.
    void StepSeconds(double seconds);
    // Sets a manual clock at `now`; it then moves 1/60 s per stepped frame.
    void SetClock(engine::DateTime now);

    engine::GameObject* Find(const std::string& path);
    template <class T>
    T* Find(const std::string& path) {
        engine::GameObject* g = Find(path);
        return g ? g->GetComponent<T>() : nullptr;
    }
    // Instantiates a template under parent (nullptr: a scene root).
    engine::GameObject* Instantiate(const std::string& templatePath, engine::GameObject* parent = nullptr);

private:
    std::filesystem::path previousRoot_;
    engine::GameSession session_;
    bool booted_ = false;
};

}  // namespace lk_test
