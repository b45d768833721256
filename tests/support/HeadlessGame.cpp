// The headless harness.
#include "support/HeadlessGame.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

namespace lk_test {
namespace {
// Wraps one game session for a test: the constructor turns the options into a session config and
// boots it, the step calls advance it by fixed frames, and lookups go through its scene. The
// manual clock, time scale and resource root belong to the whole process, so the destructor resets
// them for the next test.
engine::GameSession::Config ToConfig(const HeadlessGame::Options& o) {
    engine::GameSession::Config c;
    c.resRoot = o.resRoot;
    c.scenePath = o.scene;
    c.seed = o.seed;
    c.clock = o.clock;
    return c;
}
}  // namespace

// previousRoot_ is declared before session_, so the old root is saved before the session is built
// or booted.
HeadlessGame::HeadlessGame(Options options)
    : previousRoot_(engine::Resources::Root()), session_(ToConfig(options)) {
    booted_ = session_.Boot();
}

HeadlessGame::~HeadlessGame() {
    engine::Clock::Reset();
    engine::Time::setTimeScale(1);
    engine::Resources::SetRoot(previousRoot_);
}

void HeadlessGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) session_.Step(kFrame);
}

void HeadlessGame::StepSeconds(double seconds) {
    // The small subtraction absorbs rounding noise: a quotient of 210.0000003 gives 210 frames,
    // not 211.
    Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-6)));
}

void HeadlessGame::SetClock(engine::DateTime now) { engine::Clock::SetManual(now); }

engine::GameObject* HeadlessGame::Find(const std::string& path) {
    return session_.scene().Find(path);
}

engine::GameObject* HeadlessGame::Instantiate(const std::string& templatePath, engine::GameObject* parent) {
    return engine::Resources::Instantiate(templatePath, parent);
}

}  // namespace lk_test
