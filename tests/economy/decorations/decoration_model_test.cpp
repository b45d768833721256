// Decoration and slot models over the shipped tables: start state, totals of pieces in use, chain order,
// and the stored choice surviving a language switch.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/data/SPrefStore.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationPart.h"
#include "tests/economy/LoadedModels.h"

using namespace game;

namespace {

// Recomputes the total from the tables, as an independent check on the model's own totalScore.
// Slots that are not unlocked have to be skipped: an empty slot reports "-1" as its piece, and the
// lookup gives null for an unknown id, which would be dereferenced here.
int ScoreOfPiecesInUse(lktest::LoadedModels& models) {
    int total = 0;
    for (auto& [room, slots] : models.Get<DecorationPart>().data)
        for (const DecorationPartHindle& p : slots)
            if (p.IsUnlock()) total += models.Get<Decoration>().GetDecoration(p.GetDecoration())->data.score;
    return total;
}

TEST(DecorationModel, FreePiecesAreOwnedAndInUseFromTheStart) {
    lktest::LoadedModels models;
    Decoration& decorations = models.Get<Decoration>();
    DecorationPart& parts = models.Get<DecorationPart>();
    for (Room r : {Room::OutDoor, Room::HouseIn, Room::kitchen}) EXPECT_FALSE(parts.Slots(r).empty());

    EXPECT_TRUE(decorations.GetDecoration("hall_wall_1")->IsOwn());
    EXPECT_FALSE(decorations.GetDecoration("hall_wall_2")->IsOwn());
    // Owned and unlocked are separate states. With hall_wall_1 owned, the next piece in the chain
    // is already unlocked but not owned, while the third is still locked.
    EXPECT_TRUE(decorations.GetDecoration("hall_wall_2")->IsUnlock());
    EXPECT_FALSE(decorations.GetDecoration("hall_wall_3")->IsUnlock());

    EXPECT_EQ(parts.GetPart(Room::HouseIn, 0)->GetDecoration(), "hall_wall_1");
    const DecorationPartHindle& window = *parts.GetPart(Room::HouseIn, 2);  // first window costs coins
    // "-1" is what a slot reports while no piece is in it. IsUnlock on a slot tells whether it
    // holds a piece, unlike IsUnlock on a decoration.
    EXPECT_EQ(window.GetDecoration(), "-1");
    EXPECT_FALSE(window.IsUnlock());
    EXPECT_EQ(parts.totalScore, ScoreOfPiecesInUse(models));
    EXPECT_GT(parts.totalScore, 0);
    // None of the free pieces carries a bonus, so a new game starts with none.
    for (int f = 0; f <= 8; ++f) EXPECT_EQ(parts.CountFunc(static_cast<DecorationFunc>(f)), 0.f) << f;
}

TEST(DecorationModel, OnlyPiecesInUseCountTowardsScoreAndBonus) {
    lktest::LoadedModels models;
    Decoration& decorations = models.Get<Decoration>();
    DecorationPart& parts = models.Get<DecorationPart>();
    DecorationPartHindle& window = *parts.GetPart(Room::HouseIn, 2);
    const DecorationHindle& w1 = *decorations.GetDecoration("hall_window_1");
    const DecorationHindle& w2 = *decorations.GetDecoration("hall_window_2");
    // The score of the starting pieces, taken before anything changes, so the later checks measure
    // just what the window adds.
    const int base = parts.totalScore;

    decorations.GetDecoration("hall_window_1")->SetIsOwn(true);
    decorations.GetDecoration("hall_window_2")->SetIsOwn(true);
    // totalScore is a stored sum, so it is recounted after every change and before it is read.
    parts.CountScore();
    EXPECT_EQ(parts.totalScore, base);  // owned, not in use
    EXPECT_EQ(parts.CountFunc(DecorationFunc::UpWaitTime), 0.f);

    window.SetDecoration("hall_window_1");
    parts.CountScore();
    EXPECT_EQ(parts.totalScore, base + w1.data.score);
    EXPECT_FLOAT_EQ(parts.CountFunc(DecorationFunc::UpWaitTime), w1.data.funcValue);

    window.SetDecoration("hall_window_2");  // switching replaces, never adds
    parts.CountScore();
    // The total is base plus the second window's score. Had the first one stayed counted, it would
    // be base + w1 + w2.
    EXPECT_EQ(parts.totalScore, base + w2.data.score);
    EXPECT_FLOAT_EQ(parts.CountFunc(DecorationFunc::UpWaitTime), w2.data.funcValue);
    // Bonuses are summed per kind, so a wait-time piece must not leak into guest speed.
    EXPECT_EQ(parts.CountFunc(DecorationFunc::UpGuestSpeed), 0.f);
}

TEST(DecorationModel, NextUnlockFollowsTheChainAndSkipsItsPadding) {
    lktest::LoadedModels models;
    Decoration& decorations = models.Get<Decoration>();
    DecorationPartHindle& window = *models.Get<DecorationPart>().GetPart(Room::HouseIn, 2);
    ASSERT_EQ(window.Chain().size(), 5u);  // ten cells in the workbook, five filled
    EXPECT_EQ(window.GetNextUnlockId(), "hall_window_1");  // empty slot

    DecorationPartHindle& wall = *models.Get<DecorationPart>().GetPart(Room::HouseIn, 0);
    // The first wall is owned from the start, so the search moves on to the second.
    EXPECT_EQ(wall.GetNextUnlockId(), "hall_wall_2");
    for (const std::string& id : wall.Chain()) decorations.GetDecoration(id)->SetIsOwn(true);
    // An empty string means that nothing is left to unlock in the chain.
    EXPECT_EQ(wall.GetNextUnlockId(), "");
}

TEST(DecorationModel, ChosenDecorationsSurviveALanguageSwitch) {
    lktest::LoadedModels models(/*chinese=*/true);
    models.Get<Decoration>().GetDecoration("hall_wall_2")->SetIsOwn(true);
    models.Get<DecorationPart>().GetPart(Room::HouseIn, 0)->SetDecoration("hall_wall_2");
    EXPECT_TRUE(SPrefStore::HasKey("DecorationHouseIn墙壁"));  // the key Chinese saves have always used

    // Reload drops the models and loads them again over the same store, so whatever is still known
    // afterwards was saved. Models have to be fetched again after it, as the earlier references
    // belong to the cleared set.
    models.Reload(/*chinese=*/false);
    DecorationPart& en = models.Get<DecorationPart>();
    EXPECT_EQ(en.GetPart(Room::HouseIn, 0)->data.part, "Walls");
    EXPECT_EQ(en.GetPart(Room::HouseIn, 0)->GetDecoration(), "hall_wall_2");
    models.Get<Decoration>().GetDecoration("hall_window_1")->SetIsOwn(true);
    en.GetPart(Room::HouseIn, 2)->SetDecoration("hall_window_1");
    // The choice made in English goes under the key built from the Chinese slot name, so both
    // languages share one entry. A second key under the shown name would let the two drift apart.
    EXPECT_FALSE(SPrefStore::HasKey("DecorationHouseInWindows"));

    models.Reload(/*chinese=*/true);
    EXPECT_EQ(models.Get<DecorationPart>().GetPart(Room::HouseIn, 0)->GetDecoration(), "hall_wall_2");
    EXPECT_EQ(models.Get<DecorationPart>().GetPart(Room::HouseIn, 2)->GetDecoration(), "hall_window_1");
}

TEST(DecorationModel, AnEnglishSaveUnderTheShownNameIsTakenOver) {
    lktest::LoadedModels models(/*chinese=*/true);
    SPrefStore::SetBool("DecorationIsOwnhall_wall_3", true);
    // Written straight to the store, past the models, to imitate a save whose slot key was built
    // from the English name.
    SPrefStore::SetString("DecorationHouseInWalls", "hall_wall_3");
    models.Reload(/*chinese=*/false);
    EXPECT_EQ(models.Get<DecorationPart>().GetPart(Room::HouseIn, 0)->GetDecoration(), "hall_wall_3");
    // Taking the value over also stores it under the shared key, where a later start in either
    // language finds it.
    EXPECT_EQ(SPrefStore::GetString("DecorationHouseIn墙壁"), "hall_wall_3");
}

TEST(DecorationModel, UnknownIdIsLoggedAndYieldsNothing) {
    lktest::LoadedModels models;
    // Created after the models, so messages from loading them are not captured.
    engine::LogCapture log;
    EXPECT_EQ(models.Get<Decoration>().GetDecoration("no_such_piece"), nullptr);
    EXPECT_TRUE(log.Contains("Decoration 未知id---no_such_piece"));
}

}  // namespace
