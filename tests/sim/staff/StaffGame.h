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

    // The object's centre in pointer space (from the root canvas's lower-left corner).
    static engine::Vec2 PointerAt(engine::GameObject* go) {
        engine::Rect rc = go->rect().WorldRect();
        engine::GameObject* root = nullptr;
        for (engine::GameObject* g = go; g; g = g->parent())
            if (g->GetComponent<engine::Canvas>()) root = g;
        engine::Vec2 origin = root ? root->rect().WorldRect().min() : engine::Vec2{0, 0};
        return {rc.x + rc.width / 2 - origin.x, rc.y + rc.height / 2 - origin.y};
    }

    // Opens the room and scrolls until `go` stands where nothing of the home screen covers it, as a player
    // would, then taps its centre. Returns the object the pointer landed on.
    engine::GameObject* TapInRoom(engine::GameObject* go, game::Room room) {
        game::RoomMgr* rooms = game::RoomMgr::Inst();
        rooms->OpenRoom(room);
        game->Step(45);  // the room's fade-in
        engine::EventSystem* events = engine::EventSystem::Current();
        engine::GameObject* hit = nullptr;
        engine::Vec2 at;
        for (float x : {540.0f, 320.0f, 760.0f, 200.0f, 880.0f}) {
            if (game::BaseRoom* r = rooms->GetRoom(room)) rooms->SetCurRoomPos(r->Pos() - (PointerAt(go).x - x), 0);
            game->Step();
            at = PointerAt(go);
            hit = events->RaycastTop(at);
            if (hit && (hit == go || hit->IsChildOf(go))) break;
        }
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
