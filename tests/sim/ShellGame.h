// Test fixture: the whole game booted from the shipped scene on an in-memory store, past its launch bar.
#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "game/core/ScriptMain.h"
#include "support/HeadlessGame.h"
#include "tests/data/TempProfile.h"

namespace lktest {

class ShellGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::ScriptMain::ResetProcessState();
        game::ScriptMain::SettingsOverride() = engine::Json{{"isAgreement", false}, {"isCertification", false}};
        game.emplace(lk_test::HeadlessGame::Options{.scene = lk_test::HeadlessGame::kGameScene,
                                                    .clock = engine::DateTime::FromCalendar(2025, 3, 5, 10)});
        ASSERT_TRUE(game->booted());
        game->Step();
        ASSERT_NE(game::ScriptMain::Inst(), nullptr);
    }
    void TearDown() override {
        game.reset();
        game::ScriptMain::ResetProcessState();
        game::ScriptMain::SettingsOverride().reset();
    }
    ScopedMemoryPrefs prefs;
    std::optional<lk_test::HeadlessGame> game;
};

}  // namespace lktest
