// The identity window inside the booted game: every answer of the local check, confirming each kind of
// result, the skip switch, the play-time block, and the agreement's two buttons.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/platform/Http.h"
#include "engine/ui/InputField.h"
#include "game/core/ScriptMain.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/economy/PlayerInfo.h"
#include "game/platform/SDK_CP_Manager.h"
#include "game/platform/analytics/AnalyticsSetup.h"
#include "game/platform/verify/PanelAgreement.h"
#include "game/platform/verify/AliIDCheckAPI.h"
#include "game/platform/verify/PanelCertification.h"
#include "game/platform/verify/VerifyGates.h"
#include "game/screens/PanelLaunch.h"
#include "game/ui/UIManager.h"
#include "support/HeadlessGame.h"
#include "support/LoopbackServer.h"
#include "tests/data/TempProfile.h"

namespace game {
namespace {

using engine::DateTime;
using Cert = PanelCertification;

// Drives the identity window and the agreement inside a headless game that is really booted. Boot
// puts the scene settings in place and starts the game, then the tests work the panels through
// their own methods. Outcomes are read from three places: the result the window shows, the stored
// preferences and whether the launch panel is launching. The script state, the SDK manager and the
// settings override are process-wide, so they are reset around each test, while the preferences
// are held in memory by the fixture.
class CertificationWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScriptMain::ResetProcessState();
        SDK_CP_Manager::ResetInstance();
        VerifyGates::Install();
        AnalyticsSetup::Install();
    }
    void TearDown() override {
        // The game goes first, before the process-wide state it ran on is reset under it.
        game.reset();
        ScriptMain::ResetProcessState();
        ScriptMain::SettingsOverride().reset();
        SDK_CP_Manager::ResetInstance();
    }
    // Wednesday morning unless said otherwise.
    void Boot(bool agreement, DateTime now = DateTime::FromCalendar(2025, 3, 5, 10)) {
        // The override has to be set before the game is built, because the constructor already
        // boots the scene. Without the agreement the identity window is the first gate.
        ScriptMain::SettingsOverride() = engine::Json{{"isAgreement", agreement}, {"isCertification", true}};
        game.emplace(lk_test::HeadlessGame::Options{.scene = lk_test::HeadlessGame::kGameScene, .clock = now});
        ASSERT_TRUE(game->booted());
        game->Step(2);
    }
    Cert* Window() { return UIManager::GetUI<Cert>(); }
    // Looks the window up afresh on each call, since a confirmed result may have closed it. A
    // failed ASSERT leaves only this helper, not the calling test.
    void Submit(const std::string& name, const std::string& id) {
        Cert* w = Window();
        ASSERT_NE(w, nullptr);
        w->nameInput->setText(name);
        w->idInput->setText(id);
        w->Submit();
    }
    bool Started() {
        auto* launch = UIManager::GetUI<PanelLaunch>();
        return launch && launch->launching();
    }
    // Declared before the game, so it is destroyed after it. It also outlives game.reset(), which
    // lets one test start the game twice on the same stored values.
    lktest::ScopedMemoryPrefs prefs;
    std::optional<lk_test::HeadlessGame> game;
};

TEST_F(CertificationWindowTest, TheLocalCheckAnswersInOrder) {
    Boot(false);
    ASSERT_NE(Window(), nullptr);
    EXPECT_NE(UIManager::GetUI("PanelTip"), nullptr);  // the notice comes with it
    struct Case { const char* name; const char* id; std::string_view tip; std::int64_t code; };
    // The rows follow the order of the checks: blank input, then the form of name and number, then
    // age, then test identities. Number 110105201403051237 gives the birth date 2014-03-05, so on
    // the booted day, 2025-03-05, the player turns eleven and is still refused.
    const Case cases[] = {
        {"  ", "11010119900307002X", Cert::kTipEmpty, 1},
        {"张三", "", Cert::kTipEmpty, 1},
        {"Zhang", "11010119900307002X", Cert::kTipInvalid, 1},
        {"张三", "110101199003070012", Cert::kTipInvalid, 1},
        {"张三", "110105201403051237", Cert::kTipUnder12, 1},     // eleven
        {"张三", "110101199003070011", Cert::kTipTestFailed, 1},  // a test number with another name
        {"张三", "310104198506120027", Cert::kTipTestFailed, 1},
        {"测试丙", "440305199211200039", Cert::kTipTestFailed, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.id);
        Submit(c.name, c.id);
        EXPECT_EQ(Window()->shownTip(), c.tip);
        // Despite its name, success holds a result code. Here 1 is a refusal that allows another
        // try, while the tests below see 100 for results that do not.
        EXPECT_EQ(Window()->success, c.code);
        Window()->TipConfirm();  // another try: inputs emptied, result hidden
        EXPECT_EQ(Window()->shownTip(), "");
        EXPECT_EQ(Window()->idInput->text(), "");
    }
    EXPECT_EQ(SPrefStore::GetInt(PrefKeys::bVerifyStr, 0), 0);
    EXPECT_FALSE(Started());

    // The number is accepted after trimming, including the full-width space U+3000 after the name.
    // Its digits 19900307 become the stored birth date, 1990-03-07.
    Submit(" 张三\u3000", " 11010119900307002x ");  // blanks around, a lower-case x
    EXPECT_EQ(Window()->shownTip(), Cert::kTipSuccess);
    // The pass is stored as soon as the result shows; only confirming it closes both windows and
    // launches the game.
    EXPECT_EQ(SPrefStore::GetInt(PrefKeys::bVerifyStr, 0), 1);
    EXPECT_EQ(PlayerInfo::Inst().BornTime(), DateTime::FromCalendar(1990, 3, 7));
    Window()->TipConfirm();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(UIManager::GetUI("PanelTip"), nullptr);
    EXPECT_TRUE(Started());
}

TEST_F(CertificationWindowTest, TheOnlineCheckAnswersFromTheServiceAndStopsAfterThree) {
    using lktest::LoopbackServer;
    std::vector<LoopbackServer::Reply> replies = {
        {200, R"({"error_code":0,"result":{"isok":false}})"},
        {500, ""},
        {200, R"({"error_code":206501,"reason":"no record"})"},
        {200, R"({"error_code":0,"result":{"isok":true}})"},
    };
    size_t next = 0;
    // Each request takes the next reply, and the index is clamped to the last one, so a fifth
    // request would get the fourth reply again instead of throwing.
    LoopbackServer server([&](const LoopbackServer::Request&) { return replies.at(std::min(next++, replies.size() - 1)); });
    Boot(false);
    SDK_CP_Manager::Inst().BRealIDVerification = true;
    AliIDCheckAPI* api = AliIDCheckAPI::Inst();
    api->host = server.base();
    api->appcode = "0123456789abcdef0123456789abcdef";
    // Submit returns with the request still running, so the loading panel is checked before
    // WaitIdle, and the result may be read only after it.
    auto submitOnline = [&] {
        Submit("张三", "11010119900307002X");
        EXPECT_NE(UIManager::GetUI("PanelLoading"), nullptr);  // busy while the service answers
        EXPECT_TRUE(engine::Http::Get().WaitIdle(10));
        EXPECT_EQ(UIManager::GetUI("PanelLoading"), nullptr);
    };
    // The codes match the first three replies: an answer with isok false gives 1, the HTTP 500
    // gives 2, and the service's own error code 206501 is passed through.
    for (std::int64_t code : {1, 2, 206501}) {
        SCOPED_TRACE(code);
        submitOnline();
        EXPECT_EQ(Window()->shownTip(), Cert::kTipOnlineFailed);
        EXPECT_EQ(Window()->success, code);
        Window()->TipConfirm();
    }
    Submit("张三", "11010119900307002X");  // the fourth of the day: no request
    EXPECT_EQ(Window()->shownTip(), Cert::kTipLimit);
    EXPECT_EQ(Window()->success, 100);
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(SPrefStore::GetInt(PrefKeys::bVerifyStr, 0), 0);

    // Clearing the day's counter reopens the check without moving the clock. The limit result is
    // left unconfirmed, and the next request gets the fourth reply, the one with isok true.
    SPrefStore::SetInt("VerifyIDToday", 0);
    submitOnline();
    EXPECT_EQ(Window()->shownTip(), Cert::kTipSuccess);
    EXPECT_EQ(SPrefStore::GetInt(PrefKeys::bVerifyStr, 0), 1);
    // The reply carries no birth date, so this one comes from the submitted number.
    EXPECT_EQ(PlayerInfo::Inst().BornTime(), DateTime::FromCalendar(1990, 3, 7));
    Window()->TipConfirm();
    EXPECT_TRUE(Started());
}

TEST_F(CertificationWindowTest, TheSkipSwitchShowsTheCloseIconAndLetsAnyoneIn) {
    Boot(false);
    Cert* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->GetObject("Icon")->activeSelf());
    w->Btn_Close();  // without the switch the close button does nothing
    EXPECT_EQ(Window(), w);
    SDK_CP_Manager::Inst().SetBVerifySkipOn(true);
    EXPECT_TRUE(w->GetObject("Icon")->activeSelf());  // follows the switch while open
    w->Btn_Close();
    // Skipping stores the same flag as a passed check, though no name or number was entered.
    EXPECT_EQ(SPrefStore::GetInt(PrefKeys::bVerifyStr, 0), 1);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(Started());
    // A minor on a Wednesday morning may play while the switch is on.
    PlayerInfo::Inst().SetBornTime(DateTime::FromCalendar(2010, 3, 10));
    // Born 2010-03-10, the player is 14, and Wednesday 10:00 lies outside the Friday to Sunday
    // hour from 20:00. Only the switch differs between this answer and the next.
    EXPECT_TRUE(VerifyGates::CanPlayNow());
    SDK_CP_Manager::Inst().SetBVerifySkipOn(false);
    EXPECT_FALSE(VerifyGates::CanPlayNow());
}

// A skip switch that arrives while the result that ends the game shows (the day's checks used up) still
// offers Close, on top of the result, and a tap on it lets the player in.
TEST_F(CertificationWindowTest, TheSkipSwitchKeepsCloseUsableOverTheLimitResult) {
    Boot(false);
    Cert* w = Window();
    ASSERT_NE(w, nullptr);
    UIManager::CloseUIWindow("PanelTip", false);  // the notice beside the check, read and put away
    // Puts the limit result up directly, without spending three online checks first.
    w->ShowTips(Cert::kTipLimit, 100);
    engine::GameObject* close = w->GetObject("Close");
    EXPECT_FALSE(close->activeInHierarchy());
    SDK_CP_Manager::Inst().SetBVerifySkipOn(true);
    game->Step();
    ASSERT_TRUE(close->activeInHierarchy());
    EXPECT_TRUE(w->GetObject("Icon")->activeInHierarchy());
    // A player's tap at the button's centre lands on it, not on the result panel.
    engine::Rect r = close->rect().WorldRect();
    engine::GameObject* root = nullptr;
    // The walk does not stop at the first canvas, so root ends as the outermost one, even if the
    // button sits in a nested canvas.
    for (engine::GameObject* g = close; g; g = g->parent())
        if (g->GetComponent<engine::Canvas>()) root = g;
    engine::Vec2 origin = root ? root->rect().WorldRect().min() : engine::Vec2{};
    // Turns the button's world centre into a point measured from the canvas corner. With a canvas
    // corner at x -540 and a button at x 300, 80 wide, the tap lands at 300 + 540 + 40 = 880.
    engine::Vec2 at{r.x - origin.x + r.width / 2, r.y - origin.y + r.height / 2};
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::GameObject* hit = events->RaycastTop(at);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == close || hit->IsChildOf(close)) << hit->name();
    // Press and release fall in separate frames at the same point, as a real tap would, so the
    // close comes through the event system and not from a direct call.
    events->PointerDown(0, at);
    game->Step();
    events->PointerUp(0, at);
    game->Step(2);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(SPrefStore::GetInt(PrefKeys::bVerifyStr, 0), 1);
    EXPECT_TRUE(Started());
}

TEST_F(CertificationWindowTest, AMinorOutsideTheHourIsBlockedAndConfirmingEndsTheGame) {
    SPrefStore::SetInt(PrefKeys::GuideIsComplte, 1);  // a returning player keeps the store
    // The identity is already verified and stored before the boot, so the window appears only
    // because of the play-time rule: the player is 14 and it is Wednesday morning.
    SPrefStore::SetInt(PrefKeys::bVerifyStr, 1);
    SPrefStore::SetDateTime(PrefKeys::born, DateTime::FromCalendar(2010, 3, 10));
    Boot(false);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->shownTip(), Cert::kTipMinor);
    EXPECT_EQ(Window()->success, 100);
    EXPECT_FALSE(Window()->form->activeSelf());
    EXPECT_FALSE(Started());
    // With code 100 confirming asks the engine to quit, where code 1 would empty the inputs for
    // another try.
    Window()->TipConfirm();
    EXPECT_TRUE(game->engine().quitRequested());
}

TEST_F(CertificationWindowTest, AgreementIsAskedUntilAccepted) {
    Boot(true);
    auto* agreement = UIManager::GetUI<PanelAgreement>();
    ASSERT_NE(agreement, nullptr);
    EXPECT_EQ(Window(), nullptr);
    agreement->Quit();  // "disagree": on to the identity gate, not stored
    EXPECT_FALSE(PlayerInfo::Inst().HasAgreement());
    EXPECT_NE(Window(), nullptr);
    EXPECT_EQ(UIManager::GetUI<PanelAgreement>(), nullptr);

    // A second start on the same preferences: the agreement comes up again because disagreeing
    // stored nothing. The old game and its script state must be gone before Boot builds the next
    // one.
    game.reset();
    ScriptMain::ResetProcessState();
    Boot(true);
    agreement = UIManager::GetUI<PanelAgreement>();
    ASSERT_NE(agreement, nullptr);
    agreement->Agree();
    // Accepting is stored, unlike disagreeing, yet both answers lead on to the identity window.
    EXPECT_TRUE(SPrefStore::GetBool(PrefKeys::G_hasAgreement, false));
    EXPECT_NE(Window(), nullptr);
}

}  // namespace
}  // namespace game
