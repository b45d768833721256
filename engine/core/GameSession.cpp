// Booting and stepping a game session.
#include "engine/core/GameSession.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// Keeps live sessions in a chain: each new one saves the current session and takes its place, and
// the destructor puts the saved one back. Boot must come before stepping, since it creates the
// Engine that Run and Step dereference.
GameSession* g_session = nullptr;
}

GameSession::GameSession(Config config) : config_(std::move(config)), previous_(g_session) { g_session = this; }

GameSession::~GameSession() {
    // Goes before g_session changes, so code that runs during engine teardown can still find this
    // session through Current().
    engine_.reset();
    if (g_session == this) g_session = previous_;
}

GameSession* GameSession::Current() { return g_session; }

bool GameSession::Boot() {
    Resources::SetRoot(config_.resRoot);
    Random::SeedGlobal(config_.seed ? *config_.seed : Random::SystemSeed());
    if (config_.clock) Clock::SetManual(*config_.clock);
    engine_ = std::make_unique<Engine>();
    if (config_.scenePath.empty() || !Resources::Exists(config_.scenePath)) {
        if (!config_.scenePath.empty())
            Log::Infof("no scene file '{}' under '{}': starting with an empty scene", config_.scenePath,
                       config_.resRoot.string());
        // A missing scene still counts as a successful boot; only sceneLoaded() tells the two
        // apart.
        return true;
    }
    sceneLoaded_ = Resources::BuildScene(config_.scenePath, engine_->scene());
    return sceneLoaded_;
}

long GameSession::Run(long frames, float frameTime) {
    long ran = 0;
    for (; ran < frames && !engine_->quitRequested(); ++ran) engine_->Step(frameTime);
    return ran;
}

}  // namespace engine
