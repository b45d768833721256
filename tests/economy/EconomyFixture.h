// Test fixture: every model loaded from the baked record sets on an in-memory store, at a fixed clock and seed.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/core/DataManager.h"
#include "game/data/LanguageManager.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/economy/PlayerInfo.h"
#include "tests/data/TempProfile.h"

namespace lktest {

class EconomyTest : public ::testing::Test {
protected:
    static inline const engine::DateTime kNow = engine::DateTime::FromCalendar(2025, 3, 5, 10);

    void SetUp() override {
        oldRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(LK_RES_DIR);
        engine::Clock::SetManual(kNow);
        engine::Random::SeedGlobal(7);
        Reload();
    }
    void TearDown() override {
        game::DataManager::Clear();
        game::PlayerInfo::ResetInst();
        engine::Clock::Reset();
        engine::Resources::SetRoot(oldRoot_);
    }
    // A fresh start of the models and the wallet on the same store (a restart).
    void Reload() {
        game::DataManager::Clear();
        game::PlayerInfo::ResetInst();
        game::DataManager::Init();
    }
    void SetGuideComplete(bool done) { game::SPrefStore::SetInt(game::PrefKeys::GuideIsComplte, done ? 1 : 0); }

    ScopedMemoryPrefs prefs;

private:
    std::filesystem::path oldRoot_;
};

}  // namespace lktest
