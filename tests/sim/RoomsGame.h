// Test fixture: the shipped game booted as a returning player (tutorial done), past its launch bar, with the
// simulation running: the hall is open and three groups walk on the street.
#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "game/core/ScriptMain.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/sim/guests/OrderMgr.h"
#include "support/HeadlessGame.h"
#include "tests/data/TempProfile.h"

namespace lktest {

class RoomsGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::ScriptMain::ResetProcessState();
        game::ScriptMain::SettingsOverride() = engine::Json{{"isAgreement", false}, {"isCertification", false}};
        game::SPrefStore::SetInt(game::PrefKeys::isFirstLog, 0);
        game::SPrefStore::SetInt(game::PrefKeys::GuideIsComplte, 1);
        game.emplace(lk_test::HeadlessGame::Options{.scene = lk_test::HeadlessGame::kGameScene,
                                                    .seed = Seed(),
                                                    .clock = engine::DateTime::FromCalendar(2025, 3, 5, 10)});
        ASSERT_TRUE(game->booted());
        for (int i = 0; i < 600 && !game::ScriptMain::isUpdate; ++i) game->Step();
        ASSERT_TRUE(game::ScriptMain::isUpdate);
        orders = game::OrderMgr::Inst();
        ASSERT_NE(orders, nullptr);
    }
    void TearDown() override {
        game.reset();
        game::ScriptMain::ResetProcessState();
        game::ScriptMain::SettingsOverride().reset();
    }
    virtual uint64_t Seed() const { return 7; }
    ScopedMemoryPrefs prefs;
    std::optional<lk_test::HeadlessGame> game;
    game::OrderMgr* orders = nullptr;
};

}  // namespace lktest
