// The sign-in record: days count only when claimed, rounds of seven, the round after the table's last repeats,
// and a clock set back keeps today signed.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "game/core/GameScene.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/economy/signin/SignIn.h"
#include "tests/data/TempProfile.h"

using engine::DateTime;
using game::CSignInAward;
using game::SignInData;

namespace {

std::vector<SignInData> Table(int n) {
    std::vector<SignInData> rows;
    for (int i = 0; i < n; ++i) rows.push_back({i, i % 2 ? "粮票" : "硬币", 100 * (i + 1)});
    return rows;
}

class SignInTest : public ::testing::Test {
protected:
    // The scene with its rounds drawn from a table of `rows` records.
    class Probe : public game::GameScene {
    public:
        game::SignIn model;
        std::vector<CSignInAward> CreateAwardsList(int days) override {
            std::vector<CSignInAward> list;
            for (const SignInData& d : model.GetSignData(days)) list.push_back({d.id, 1});
            return list;
        }
    };
    void Build(int rows) {
        probe = engine.scene().CreateObject("GameScene")->AddComponent<Probe>();
        probe->model.Load(Table(rows));
    }
    void At(int month, int day, int hour = 10) { engine::Clock::SetManual(DateTime::FromCalendar(2025, month, day, hour)); }
    int Claim() {
        auto got = probe->SignIn();
        return got ? got->type : -1;
    }
    void TearDown() override { engine::Clock::Reset(); }
    lktest::ScopedMemoryPrefs prefs;
    engine::Engine engine;
    Probe* probe = nullptr;
};

TEST_F(SignInTest, FirstClaimThenNothingUntilTomorrow) {
    Build(21);
    At(3, 5);
    game::CSignInInfo info = probe->GetSignIn();
    EXPECT_FALSE(info.bSignToday);
    EXPECT_EQ(info.iSignedDays, 0);
    ASSERT_EQ(info.awardList.size(), 7u);
    EXPECT_EQ(info.awardList.front().type, 0);
    EXPECT_EQ(game::SPrefStore::GetInt(game::PrefKeys::SIS, -1), 0);  // written as 0 at the first read
    EXPECT_EQ(Claim(), 0);
    EXPECT_EQ(probe->GetSignInDaysTotal(), 1);
    EXPECT_EQ(Claim(), -1);
    At(3, 5, 23);
    EXPECT_TRUE(probe->GetSignIn().bSignToday);
    At(3, 6, 0);
    EXPECT_FALSE(probe->GetSignIn().bSignToday);
}

TEST_F(SignInTest, SkippedDaysLoseNothingAndTheRecordSurvivesARestart) {
    Build(21);
    // Calendar days 1, 2 and 5 claim the round's tiles 0, 1 and 2.
    At(3, 1);
    EXPECT_EQ(Claim(), 0);
    At(3, 2);
    EXPECT_EQ(Claim(), 1);
    // A new scene object reads the stored record, as the next start does.
    engine::Scene::Destroy(probe->gameObject());
    engine.Step(0.016f);
    Build(21);
    At(3, 5);
    EXPECT_EQ(probe->GetSignIn().iSignedDays, 2);
    EXPECT_EQ(Claim(), 2);
    EXPECT_EQ(probe->GetSignInDaysTotal(), 3);
}

TEST_F(SignInTest, TheDayAfterTheSeventhTileOpensTheNextRound) {
    struct Case {
        int rows;
        int firstOfRound2;  // the record the eighth claim takes
    } cases[] = {{21, 7}, {14, 7}, {7, 0}, {10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        game::SPrefStore::DeleteAll();
        Build(c.rows);
        for (int d = 1; d <= 7; ++d) {
            At(3, d);
            EXPECT_EQ(Claim(), d - 1);
        }
        At(3, 8);
        game::CSignInInfo info = probe->GetSignIn();
        EXPECT_EQ(info.iSignedDays, 0);
        EXPECT_EQ(info.awardList.front().type, c.firstOfRound2);
        EXPECT_EQ(Claim(), c.firstOfRound2);
        engine::Scene::Destroy(probe->gameObject());
        engine.Step(0.016f);
    }
}

TEST_F(SignInTest, RoundChoiceRepeatsTheLastFullRound) {
    game::SignIn model;
    model.Load(Table(21));
    struct Case {
        int day, first;
    } cases[] = {{0, 0}, {1, 0}, {7, 0}, {8, 7}, {14, 7}, {15, 14}, {21, 14}, {22, 14}, {400, 14}};
    for (const Case& c : cases) {
        std::vector<SignInData> round = model.GetSignData(c.day);
        ASSERT_EQ(round.size(), 7u) << c.day;
        EXPECT_EQ(round.front().id, c.first) << c.day;
        EXPECT_EQ(model.data.size(), 7u);
        EXPECT_NE(model.Find(c.first), nullptr);
    }
    model.Load(Table(5));  // shorter than one round: no round at all
    EXPECT_TRUE(model.GetSignData(1).empty());
}

TEST_F(SignInTest, ClockSetBackKeepsTodaySigned) {
    Build(21);
    At(3, 10);
    EXPECT_EQ(Claim(), 0);
    At(3, 4);
    EXPECT_TRUE(probe->GetSignIn().bSignToday);
    EXPECT_EQ(Claim(), -1);
    At(3, 10, 22);
    EXPECT_EQ(Claim(), -1);
    At(3, 11);
    EXPECT_EQ(Claim(), 1);
}

TEST_F(SignInTest, BadRecordsAreLoggedAndChangeNothing) {
    Build(21);
    At(3, 5);
    engine::LogCapture log;
    // An unreadable stored record starts a fresh one.
    game::SPrefStore::SetString(game::PrefKeys::SI7, "{not json");
    EXPECT_EQ(probe->GetSignIn().iSignedDays, 0);
    // A day count outside the round refuses the claim and keeps the count.
    game::SPrefStore::SetString(game::PrefKeys::SI7,
                                R"({"lastSignInStr":"2025/3/1 9:00:00","awardList":[],"iSignedDays":-3,"bSignToday":false})");
    EXPECT_EQ(Claim(), -1);
    EXPECT_TRUE(log.Contains("签到失败：签到日异常 iSignedDays:-3 Count:7"));
    EXPECT_EQ(probe->GetSignInDaysTotal(), 0);
    // An empty table gives an empty round, logged.
    probe->model.Load({});
    EXPECT_TRUE(probe->GetSignIn().awardList.empty());
    EXPECT_TRUE(log.Contains("创建签到数据时异常"));
}

TEST(SignInKinds, CurrencyWordsAreTwoCharacters) {
    EXPECT_FALSE(game::SignIn::IsStaff("硬币"));
    EXPECT_FALSE(game::SignIn::IsCloth("粮票"));
    EXPECT_TRUE(game::SignIn::IsStaff("fwy_hh"));
    EXPECT_TRUE(game::SignIn::IsCloth("cloth_fwy_xm_2"));
    EXPECT_FALSE(game::SignIn::IsStaff("cloth_fwy_xm_2"));
}

}  // namespace
