// Player settings: the "PS" text form, reading it back, the switches and vibration.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "game/core/CPlayerSetting.h"
#include "game/core/GameScene.h"
#include "game/data/SPrefStore.h"
#include "tests/data/TempProfile.h"

using namespace game;
using engine::DateTime;

namespace {

// Checks the player settings record on its own and then through a GameScene. The record tests turn
// a CPlayerSetting into JSON, a "#" and a date, then decode that text and several damaged ones.
// The scene tests share a fixture that installs an in-memory store, creates a scene and collects
// vibration lengths in a list. The scene's setters refuse until GetPlayerSetting has been called
// on it, so a test that writes settings makes that call first.
TEST(SettingsRecord, EncodesJsonHashDateAndReadsItBack) {
    CPlayerSetting s;
    s.bMuteMusic = true;
    s.bVibrate = false;
    s.iWatchVideoADCount = 7;
    s.lastLoginTime = DateTime::FromCalendar(2024, 3, 7, 9, 5, 0);
    std::string text = s.Encode();
    EXPECT_EQ(text,
              R"({"bMuteMusic":true,"bMuteSound":false,"bVibrate":false,"sName":"Player","iRoleIconIndex":0,)"
              R"("iWatchVideoADCount":7,"iContinuousLogin":0,"iCumulativeLogin":0,"iCumScore":0,"iCumPlayCount":0})"
              "#2024/3/7 9:05:00");
    CPlayerSetting back;
    CPlayerSetting::Decode(text, back);
    EXPECT_TRUE(back.bMuteMusic);
    EXPECT_FALSE(back.bVibrate);
    EXPECT_EQ(back.iWatchVideoADCount, 7);
    EXPECT_EQ(back.lastLoginTime, s.lastLoginTime);
}

TEST(SettingsRecord, OddStoredTextsKeepWhatTheyCannotRead) {
    // loginIsMin tells whether the date half was dropped. In the third and fourth rows the date
    // itself is readable, yet it must not be taken, because the JSON half before it failed. In the
    // last row a split at the first "#" would cut the JSON inside the name, so the separator has
    // to be the later one.
    struct Case {
        const char* text;
        bool muteMusic;
        bool loginIsMin;
    };
    const Case cases[] = {
        {R"({"bMuteMusic":true})", true, true},               // no "#": the default login stays
        {R"({"bMuteMusic":true}#not a date)", true, true},    // unreadable date
        {"{broken#2024/3/7 9:05:00", false, true},            // unreadable JSON: nothing changes
        {R"({"bMuteMusic":"yes"}#2024/3/7 9:05:00)", false, true},  // wrong kind of field
        {R"({"sName":"a#b","bMuteMusic":true}#2024/3/7 9:05:00)", true, false},  // '#' inside the name
    };
    for (const Case& c : cases) {
        lktest::ScopedMemoryPrefs quiet;
        // A new record per case starts with music on and the login at DateTime::MinValue, so no
        // value carries over from the previous text.
        CPlayerSetting s;
        CPlayerSetting::Decode(c.text, s);
        EXPECT_EQ(s.bMuteMusic, c.muteMusic) << c.text;
        EXPECT_EQ(s.lastLoginTime == DateTime::MinValue(), c.loginIsMin) << c.text;
    }
}

class SettingsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine.scene().CreateObject("GameScene")->AddComponent<GameScene>();
        // The service is shared by all scenes and this lambda holds the fixture's address, so
        // TearDown has to clear it before the fixture goes away.
        GameScene::VibrateService() = [this](std::int64_t ms) { buzzes.push_back(ms); };
    }
    void TearDown() override { GameScene::VibrateService() = nullptr; }
    // Declared before the engine, so the store is installed first and removed only after the
    // engine has been destroyed.
    lktest::ScopedMemoryPrefs prefs;
    engine::Engine engine;
    GameScene* scene = nullptr;
    std::vector<std::int64_t> buzzes;
};

TEST_F(SettingsSceneTest, FreshStoreHasSoundAndVibrationOn) {
    EXPECT_FALSE(scene->GetMute());
    EXPECT_FALSE(scene->GetMuteSound());
    EXPECT_TRUE(scene->GetVibrateState());
    scene->Vibrate(100);
    EXPECT_EQ(buzzes, std::vector<std::int64_t>{100});
}

TEST_F(SettingsSceneTest, SwitchesAreStoredAndSurviveANewScene) {
    // Loads the record; without this call both setters below would return false.
    scene->GetPlayerSetting();
    EXPECT_TRUE(scene->SetMute(true));
    EXPECT_TRUE(scene->SetVibrate(false));
    auto* other = engine.scene().CreateObject("Next")->AddComponent<GameScene>();
    EXPECT_TRUE(other->GetMute());
    EXPECT_FALSE(other->GetMuteSound());
    EXPECT_FALSE(other->GetVibrateState());
    other->Vibrate(100);
    EXPECT_TRUE(buzzes.empty());
}

TEST_F(SettingsSceneTest, SettersRefuseWithoutALoadedRecord) {
    EXPECT_FALSE(scene->SetMute(true));
    EXPECT_FALSE(scene->SetVibrate(false));
    // A refused setter must also leave the store untouched, not just return false.
    EXPECT_FALSE(SPrefStore::HasKey("PS"));
}

TEST_F(SettingsSceneTest, DesktopVibrationLogsTheBuzz) {
    GameScene::VibrateService() = nullptr;
    scene->GetPlayerSetting();
    engine::LogCapture log;
    scene->Vibrate(100);
    EXPECT_TRUE(log.Contains("vibrate 100 ms"));
}

}  // namespace
