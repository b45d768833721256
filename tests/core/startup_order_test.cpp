// Start-up order: where the later pieces of the game are called, on both launch paths and through the gates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "game/core/ScriptMain.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/economy/PlayerInfo.h"
#include "support/HeadlessGame.h"
#include "tests/data/TempProfile.h"

using namespace game;

namespace {

// Boots a headless game with recording hooks in ScriptMain's shared hook table, then compares the
// ordered list of calls with the expected one. Hooks and stored values must be in place before
// Boot, since start-up already runs hooks inside it. Tests clear the list between phases, so a
// comparison covers one stretch of the run. The hook table, settings override and process state
// outlive a test, so SetUp saves or resets them and TearDown puts them back.
class StartupOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = ScriptMain::Hooks();
        ScriptMain::ResetProcessState();
    }
    void TearDown() override {
        // The game goes before the hooks are restored, so a hook it runs while closing still
        // writes into this fixture's live list.
        game.reset();
        // As found: the verification and analytics parts set their hooks once per process.
        ScriptMain::Hooks() = saved;
        ScriptMain::ResetProcessState();
        // Otherwise the gates chosen in Boot would carry over into the next test.
        ScriptMain::SettingsOverride().reset();
    }
    // Every hook notes its name when it runs.
    void Record() {
        StartupHooks& h = ScriptMain::Hooks();
        // Builds one recorder per hook. Keeping only the pointer to the name is enough, because
        // the names are string literals that last for the whole program.
        auto note = [this](const char* name) { return [this, name] { calls.emplace_back(name); }; };
        h.onlineAwardDailyReset = note("onlineAwardDailyReset");
        h.giftPackDailyReset = note("giftPackDailyReset");
        h.refreshHomeAwardIcon = note("refreshHomeAwardIcon");
        h.refreshMallTiles = note("refreshMallTiles");
        h.refreshSignInRedDot = note("refreshSignInRedDot");
        h.initRooms = note("initRooms");
        h.countOfflineAward = note("countOfflineAward");
        h.initStaff = note("initStaff");
        h.openHome = note("openHome");
        h.firstLaunchGiftPack = note("firstLaunchGiftPack");
        h.startGuide = note("startGuide");
        h.showOutdoorRoom = note("showOutdoorRoom");
        h.hideHomeTaskPanel = note("hideHomeTaskPanel");
        h.showHallRoom = note("showHallRoom");
        h.initGuests = note("initGuests");
        h.rubbishGuideState = note("rubbishGuideState");
        h.initAdAttribution = note("initAdAttribution");
        // The prefix keeps a reported event distinct from a hook name in the same list.
        h.reportEvent = [this](const std::string& e) { calls.push_back("event " + e); };
    }
    // Returns after one step, so the list already holds the calls of construction and of that
    // first frame.
    void Boot(bool agreement, bool certification) {
        ScriptMain::SettingsOverride() =
            engine::Json{{"isAgreement", agreement}, {"isCertification", certification}};
        game.emplace(lk_test::HeadlessGame::Options{.scene = lk_test::HeadlessGame::kGameScene,
                                                    .clock = engine::DateTime::FromCalendar(2025, 3, 5, 10)});
        ASSERT_TRUE(game->booted());
        game->Step();
    }
    StartupHooks saved;
    // Installed when the fixture is constructed, so a test can store values before Boot.
    lktest::ScopedMemoryPrefs prefs;
    // Optional, so that each test prepares hooks and stored values first and Boot starts the game
    // afterwards.
    std::optional<lk_test::HeadlessGame> game;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(StartupOrderTest, FreshInstallWithTheGatesOff) {
    Record();
    Boot(false, false);
    EXPECT_EQ(calls, (Calls{"onlineAwardDailyReset", "giftPackDailyReset", "initAdAttribution", "initRooms",
                            "countOfflineAward", "initStaff", "openHome", "event SINGIN"}));
    calls.clear();
    game->StepSeconds(3.4);
    // Comparing the whole list also proves absences: startGuide is recorded too, yet does not run
    // in these 3.4 seconds.
    EXPECT_EQ(calls,
              (Calls{"firstLaunchGiftPack", "showOutdoorRoom", "hideHomeTaskPanel", "rubbishGuideState"}));
}

TEST_F(StartupOrderTest, GatesStopStartUpUntilTheirDialogsGoOn) {
    Record();
    StartupHooks& h = ScriptMain::Hooks();
    h.openAgreement = [this] { calls.emplace_back("openAgreement"); };
    h.openCertification = [this] { calls.emplace_back("openCertification"); };
    bool adult = false;
    // Captures the flag by reference, so setting adult later changes the answer without installing
    // another hook.
    h.canPlayNow = [&adult] { return adult; };
    h.blockMinor = [this] { calls.emplace_back("blockMinor"); };
    Boot(true, true);
    // The midnight timer and the event still come while the agreement dialog waits.
    EXPECT_EQ(calls, (Calls{"onlineAwardDailyReset", "giftPackDailyReset", "openAgreement", "event SINGIN"}));
    calls.clear();
    ScriptMain::Inst()->OnEnter(false);
    EXPECT_EQ(calls, Calls{"openCertification"});
    // Reaching the certification dialog must not by itself store a verification.
    EXPECT_EQ(SPrefStore::GetInt(PrefKeys::bVerifyStr, 0), 0);
    calls.clear();
    ScriptMain::Inst()->OnEnterSuccess();
    // With canPlayNow false, success leads only to blockMinor; no room or staff set-up runs.
    EXPECT_EQ(calls, Calls{"blockMinor"});
    calls.clear();
    adult = true;
    ScriptMain::Inst()->OnEnterSuccess();
    // The second success resumes the set-up where the gate held it, without repeating the daily
    // resets.
    EXPECT_EQ(calls, (Calls{"initRooms", "countOfflineAward", "initStaff", "openHome"}));
}

TEST_F(StartupOrderTest, ReturningPlayerAndTheResumes) {
    SPrefStore::SetInt(PrefKeys::GuideIsComplte, 1);
    SPrefStore::SetInt(PrefKeys::isFirstLog, 0);
    SPrefStore::SetInt(PrefKeys::bVerifyStr, 1);
    Record();
    std::vector<double> shifts;
    ScriptMain::Hooks().shiftOnlineAwardTime = [&shifts](engine::TimeSpan gap) {
        shifts.push_back(gap.TotalSeconds());
    };
    ScriptMain::Hooks().shiftGiftPackTimes = [&shifts](engine::TimeSpan gap) {
        // Negated so the shared list shows which hook wrote each entry.
        shifts.push_back(-gap.TotalSeconds());
    };
    Boot(false, false);
    game->StepSeconds(3.4);
    EXPECT_EQ(calls, (Calls{"onlineAwardDailyReset", "giftPackDailyReset", "initAdAttribution", "initRooms",
                            "countOfflineAward", "initStaff", "openHome", "event SINGIN", "showHallRoom",
                            "initGuests", "rubbishGuideState"}));
    EXPECT_TRUE(ScriptMain::isUpdate);
    ScriptMain* main = ScriptMain::Inst();
    calls.clear();
    main->OnApplicationPause(false);  // the one the engine sends after start
    EXPECT_TRUE(calls.empty());
    main->OnApplicationPause(true);
    // No step runs during the pause, so moving the clock by hand is what gives it a length.
    game->SetClock(engine::Clock::Now() + engine::TimeSpan::FromSeconds(30));
    main->OnApplicationPause(false);
    EXPECT_EQ(calls, Calls{"countOfflineAward"});
    main->isAd = true;
    main->OnApplicationPause(true);
    main->OnApplicationPause(false);
    // The list was not cleared, so the single entry is still the one from the 30-second pause; a
    // resume with isAd set adds nothing.
    EXPECT_EQ(calls, Calls{"countOfflineAward"});
    EXPECT_TRUE(shifts.empty());
    // During the tutorial the pause only moves the award times, by its length.
    main->isAd = false;
    main->SetIsGuideComplete(false);
    main->OnApplicationPause(true);
    game->SetClock(engine::Clock::Now() + engine::TimeSpan::FromSeconds(40));
    main->OnApplicationPause(false);
    EXPECT_EQ(calls, Calls{"countOfflineAward"});
    // Must stop the test here on a wrong size, as the next lines index both entries. The 40-second
    // pause gives 40 from the online award, then -40 from the gift pack.
    ASSERT_EQ(shifts.size(), 2u);
    EXPECT_NEAR(shifts[0], 40, 0.01);
    EXPECT_NEAR(shifts[1], -40, 0.01);
}

TEST_F(StartupOrderTest, MidnightRefreshesTheAwardIconBetweenTheTwoResets) {
    Record();
    Boot(false, false);
    calls.clear();
    // Called directly, so the test need not run the clock to midnight.
    ScriptMain::Inst()->UpdateAtZeroClock(engine::DateTime::FromCalendar(2025, 3, 6));
    EXPECT_EQ(calls, (Calls{"onlineAwardDailyReset", "refreshHomeAwardIcon", "giftPackDailyReset",
                            "refreshMallTiles", "refreshSignInRedDot"}));
}

}  // namespace

namespace {

// A build with the identity gate on but without its dialog lets the player in, unverified.
TEST_F(StartupOrderTest, IdentityGateWithoutItsDialogNeverRecordsAVerification) {
    Record();
    // Record does not touch this hook, so one installed earlier in the process would otherwise
    // remain.
    ScriptMain::Hooks().openCertification = nullptr;
    Boot(false, true);
    // The default of 0 makes this hold whether nothing was stored or a 0 was.
    EXPECT_EQ(SPrefStore::GetInt(PrefKeys::bVerifyStr, 0), 0);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "openHome"), calls.end());
}

}  // namespace
