// A returning player's whole game for the benches: an in-memory store, the tutorial done, no agreement or
// identity gate, booted from the shipped scene past its launch bar. `before` stores what a bench adds to the
// player's save before the game starts.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameSession.h"
#include "engine/platform/Prefs.h"
#include "game/core/ScriptMain.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"

namespace lkbench {

struct ReturningGame {
    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::OpenInMemory();
    std::unique_ptr<engine::GameSession> session;

    explicit ReturningGame(const std::function<void()>& before = {}) {
        engine::Prefs::SetCurrent(prefs.get());
        game::ScriptMain::ResetProcessState();
        game::ScriptMain::SettingsOverride() =
            engine::Json{{"isAgreement", false}, {"isCertification", false}};
        game::SPrefStore::SetInt(game::PrefKeys::isFirstLog, 0);
        game::SPrefStore::SetInt(game::PrefKeys::GuideIsComplte, 1);
        if (before) before();
        engine::GameSession::Config c;
        c.resRoot = LK_RES_DIR;
        c.seed = 3;
        c.clock = engine::DateTime::FromCalendar(2025, 3, 5, 10);
        session = std::make_unique<engine::GameSession>(c);
        session->Boot();
        for (int i = 0; i < 600 && !game::ScriptMain::isUpdate; ++i) session->Step();
    }
    ~ReturningGame() {
        session.reset();
        game::ScriptMain::ResetProcessState();
        game::ScriptMain::SettingsOverride().reset();
        engine::Prefs::SetCurrent(nullptr);
    }
    ReturningGame(const ReturningGame&) = delete;
    ReturningGame& operator=(const ReturningGame&) = delete;
};

}  // namespace lkbench
