// Test fixture: the shipped game as a returning player at a chosen level with chosen staff hired, past its
// launch bar, the simulation running; plus a player's tap on a thing in a room.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "game/core/ScriptMain.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/rooms/RoomMgr.h"
#include "game/sim/rubbish/RubbishMgr.h"
#include "game/sim/staff/StaffMgr.h"
#include "support/HeadlessGame.h"
#include "tests/data/TempProfile.h"

namespace lktest {

class StaffGameTest : public ::testing::Test {
protected:
    // Members hired at level 0 before the game starts.
    virtual std::vector<std::string> Hired() const { return {"fwy_xm"}; }
    virtual int LevelIndex() const { return 3; }
    virtual uint64_t Seed() const { return 11; }
    // The rubbish tutorial has been passed.
    virtual bool RubbishGuidePassed() const { return true; }

    void SetUp() override {
        game::ScriptMain::ResetProcessState();
        game::ScriptMain::SettingsOverride() = engine::Json{{"isAgreement", false}, {"isCertification", false}};
        using game::SPrefStore;
        SPrefStore::SetInt(game::PrefKeys::isFirstLog, 0);
        SPrefStore::SetInt(game::PrefKeys::GuideIsComplte, 1);
        SPrefStore::SetInt(game::PrefKeys::Restaurant, LevelIndex());
        SPrefStore::SetBool(game::PrefKeys::Guide_Pass("Rubbish"), RubbishGuidePassed());
        SPrefStore::SetBool(game::PrefKeys::Guide_Pass("checker"), true);
        for (const std::string& id : Hired()) SPrefStore::SetInt(game::PrefKeys::Staff_Level(id), 0);
        game.emplace(lk_test::HeadlessGame::Options{.scene = lk_test::HeadlessGame::kGameScene,
                                                    .seed = Seed(),
                                                    .clock = engine::DateTime::FromCalendar(2025, 3, 5, 10)});
        ASSERT_TRUE(game->booted());
        for (int i = 0; i < 600 && !game::ScriptMain::isUpdate; ++i) game->Step();
        ASSERT_TRUE(game::ScriptMain::isUpdate);
        staff = game::StaffMgr::Inst();
        orders = game::OrderMgr::Inst();
        rubbish = game::RubbishMgr::Inst();
        ASSERT_NE(staff, nullptr);
        ASSERT_NE(orders, nullptr);
        ASSERT_NE(rubbish, nullptr);
    }
    void TearDown() override {
        game.reset();
        game::ScriptMain::ResetProcessState();
        game::ScriptMain::SettingsOverride().reset();
    }

    game::BaseStaff* Member(const std::string& id) const { return staff->Find(id); }

    // Steps until `done` holds or `seconds` have passed; true when it held.
    template <class F>
    bool StepUntil(F done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) {
            if (done()) return true;
            game->Step();
        }
        return done();
    }

    // Opens the room, scrolls `go` into the middle of the screen and taps its centre as a player would.
    // Returns the object the pointer landed on.
    engine::GameObject* TapInRoom(engine::GameObject* go, game::Room room) {
        game::RoomMgr* rooms = game::RoomMgr::Inst();
        rooms->OpenRoom(room);
        game->Step();
        if (game::BaseRoom* r = rooms->GetRoom(room)) rooms->SetCurRoomPos(r->Pos() - (go->rect().WorldCenter().x - 540), 0);
        game->Step(45);  // the room's fade-in
        // Pointer space starts at the root canvas's lower-left corner.
        engine::Rect rc = go->rect().WorldRect();
        engine::GameObject* root = nullptr;
        for (engine::GameObject* g = go; g; g = g->parent())
            if (g->GetComponent<engine::Canvas>()) root = g;
        if (root) {
            engine::Vec2 origin = root->rect().WorldRect().min();
            rc.x -= origin.x;
            rc.y -= origin.y;
        }
        engine::Vec2 at{rc.x + rc.width / 2, rc.y + rc.height / 2};
        engine::EventSystem* events = engine::EventSystem::Current();
        engine::GameObject* hit = events->RaycastTop(at);
        events->PointerDown(0, at);
        game->Step();
        events->PointerUp(0, at);
        game->Step();
        return hit;
    }

    ScopedMemoryPrefs prefs;
    std::optional<lk_test::HeadlessGame> game;
    game::StaffMgr* staff = nullptr;
    game::OrderMgr* orders = nullptr;
    game::RubbishMgr* rubbish = nullptr;
};

}  // namespace lktest
