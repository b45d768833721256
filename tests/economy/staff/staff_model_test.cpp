// Staff and outfit models over the shipped roster: fresh start, levels and tiers, outfits, bonuses, prizes.
#include <gtest/gtest.h>

#include "game/data/SPrefStore.h"
#include "game/economy/staff/Cloth.h"
#include "game/economy/staff/Staff.h"
#include "tests/economy/LoadedModels.h"

using namespace game;

namespace {

// Level -1 stands for "not hired": Score and Work are then 0 and Price is the hire price. The
// default outfit is already set at that level, so ClothId is never blank for a member waiting to
// be hired.
TEST(StaffModel, FreshStartHiresNobodyAndOwnsOnlyDefaultOutfits) {
    lktest::LoadedModels models;
    Staff& staff = models.Get<Staff>();
    ASSERT_FALSE(staff.data.empty());
    EXPECT_EQ(staff.totalScore, 0);
    EXPECT_EQ(staff.OwnStaffNum(), 0);
    for (const StaffHindle& s : staff.data) {
        SCOPED_TRACE(s.data.id);
        EXPECT_EQ(s.Level(), -1);
        EXPECT_EQ(s.Score(), 0);
        EXPECT_EQ(s.Work(), 0.f);
        EXPECT_EQ(s.Price(), s.data.price);  // the hire price
        EXPECT_EQ(s.ClothId(), s.data.defaultCloth);
    }
    int members = 0;
    // Both maps must have the same types as keys, because `at` throws for a type that has members
    // but no hired count. A type with nobody hired therefore needs an entry of 0.
    for (auto [type, total] : staff.staffTypeTotalNum) {
        members += total;
        EXPECT_EQ(staff.staffTypeNum.at(type), 0) << "type " << type;
    }
    EXPECT_EQ(members, static_cast<int>(staff.data.size()));

    Cloth& cloth = models.Get<Cloth>();
    EXPECT_TRUE(cloth.Get("cloth_fwy_xm_1")->IsOwn());
    EXPECT_FALSE(cloth.Get("cloth_fwy_xm_2")->IsOwn());
}

// Tier 0 is the unhired state, levels 0 to 3 give tier 1, 4 to 8 tier 2, and 9 tier 3. The cases
// sit on the edges of those ranges.
TEST(StaffModel, LevelsGiveTheirPricesBonusesAndSpriteTiers) {
    lktest::LoadedModels models;
    StaffHindle& s = *models.Get<Staff>().Get("fwy_xm");
    const StaffData& d = s.data;
    struct Case {
        int level, tier;
        bool max;
    };
    for (Case c : {Case{-1, 0, false}, {0, 1, false}, {3, 1, false}, {4, 2, false}, {8, 2, false}, {9, 3, true}}) {
        SCOPED_TRACE(c.level);
        s.SetLevel(c.level);
        EXPECT_EQ(s.Tier(), c.tier);
        EXPECT_EQ(s.IsMaxLevel(), c.max);
        // The upgrade formulas start at level 0. At -1 they would give upgradePrice -
        // upgradeLevel, while Price there is the hire price.
        if (c.level < 0) continue;
        EXPECT_EQ(s.Price(), d.upgradePrice + c.level * d.upgradeLevel);
        EXPECT_FLOAT_EQ(s.Work(), d.work + d.upgradeWorkLevel * c.level);
        EXPECT_FLOAT_EQ(s.NextWork(), d.work + d.upgradeWorkLevel * (c.level + 1));
        EXPECT_EQ(s.Score(), d.score + c.level * d.upgradeScoreLevel);  // default outfit adds 0
        EXPECT_EQ(s.NextScore(), d.score + (c.level + 1) * d.upgradeScoreLevel);
    }
}

TEST(StaffModel, HiresPersistAndCountPerTypeAndKind) {
    lktest::LoadedModels models;
    {
        Staff& staff = models.Get<Staff>();
        staff.Get("fwy_xm")->SetLevel(2);  // type 0, UpServiceSpeed
        staff.Get("fwy_dz")->SetLevel(0);  // type 0, UpServiceSpeed
        staff.Get("fwy_ll")->SetLevel(0);  // type 1, UpAccountSpeed
        // The per-type counts are read after this refresh. After the reload below nobody calls it,
        // so loading has to fill the counts and the total score by itself.
        staff.UpdateStffTypeNum();
        EXPECT_EQ(staff.staffTypeNum.at(0), 2);
        EXPECT_EQ(staff.staffTypeNum.at(1), 1);
    }
    // The first reference ends with its block, so nothing fetched before the reload is used after
    // it.
    models.Reload(true);
    Staff& staff = models.Get<Staff>();
    const StaffHindle& xm = *staff.Get("fwy_xm");
    const StaffHindle& dz = *staff.Get("fwy_dz");
    EXPECT_EQ(xm.Level(), 2);
    EXPECT_EQ(staff.OwnStaffNum(), 3);
    EXPECT_EQ(staff.staffTypeNum.at(0), 2);
    EXPECT_EQ(staff.totalScore, xm.Score() + dz.Score() + staff.Get("fwy_ll")->Score());  // totalled after load
    EXPECT_FLOAT_EQ(staff.CountFunc(DecorationFunc::UpServiceSpeed), xm.Work() + dz.Work());
    // fwy_tt gives the same kind but is not hired.
    EXPECT_FLOAT_EQ(staff.CountFunc(DecorationFunc::UpGuestSpeed), 0.f);
}

TEST(StaffModel, SecondOutfitChangesScoreAtOnceAndTotalAtTheNextCount) {
    lktest::LoadedModels models;
    Staff& staff = models.Get<Staff>();
    StaffHindle& xm = *staff.Get("fwy_xm");
    // An unhired member scores 0, so the hire comes first, and CountScore then takes the baseline
    // total.
    xm.SetLevel(0);
    staff.CountScore();
    const int before = xm.Score();
    const int total = staff.totalScore;
    xm.SetClothId(xm.data.cloth);
    const int diff = models.Get<Cloth>().Get(xm.data.cloth)->data.service;
    // With a difference of 0 the checks on a changed score and an unchanged total would prove
    // nothing.
    ASSERT_GT(diff, 0);
    EXPECT_EQ(xm.Score(), before + diff);
    EXPECT_EQ(staff.totalScore, total);
    staff.CountScore();
    EXPECT_EQ(staff.totalScore, total + diff);
    EXPECT_EQ(SPrefStore::GetString("Staff_Clothfwy_xm"), xm.data.cloth);
}

TEST(StaffModel, SlackingPrizeWalksTheRatesAndFallsBackToTheFirst) {
    StaffData d;
    d.moyuAwards = {{Currency::Coin, 10, 0.5f}, {Currency::Money, 1, 0.2f}, {Currency::Coin, 50, 0.1f}};
    StaffHindle s(d, 0);
    struct Case {
        float draw;
        int award;
    };
    // The rates add up to bands ending at 0.5, 0.7 and 0.8, each excluding its end, so a draw of
    // 0.5 already takes the second prize. Draws from 0.8 up match no band and give the first
    // prize, 10.
    for (Case c : {Case{0.f, 10}, {0.49f, 10}, {0.5f, 1}, {0.69f, 1}, {0.75f, 50}, {0.8f, 10}, {0.99f, 10}}) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(s.AwardFor(c.draw).award, c.award);
    }
}

}  // namespace
