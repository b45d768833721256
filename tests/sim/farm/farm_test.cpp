// The backyard farm on the headless game: stage pictures and time texts, the seller's draw, planting and
// harvesting by taps, ripening by the wall clock across a restart, locked seeds, the seed store's purchases,
// stored plot records that cannot be read, and the thief taking a real crop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/data/LanguageManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/level/Restaurant.h"
#include "game/ui/feedback/CoinCollect.h"
#include "game/ui/feedback/Tips.h"
#include "game/ui/feedback/TipItem.h"
#include "game/sim/farm/BackyardFarm.h"
#include "game/sim/farm/Crop.h"
#include "game/sim/farm/CropItem.h"
#include "game/sim/farm/Land.h"
#include "game/sim/farm/LandData.h"
#include "game/sim/farm/PanelSeedStore.h"
#include "game/sim/visitors/BackyardVisitors.h"
#include "game/sim/visitors/SaleMan.h"
#include "game/sim/visitors/Thief.h"
#include "game/ui/UIManager.h"
#include "tests/sim/staff/StaffGame.h"

using namespace game;
using engine::DateTime;
using engine::TimeSpan;

namespace {

// Checks the farm from its plain rules up to whole play on the headless game. The first tests call
// static functions with tables of values. The fixtures write preferences before the base SetUp
// starts the game, then drive plots and the seller through taps and direct calls, moving the wall
// clock or stepping frames to pass time. Many results are checked both on the live plot and in its
// stored record, because a restart has to rebuild the plot from that record.
TEST(FarmRules, CropStageFollowsTheWholeSecondsLeft) {
    struct Case {
        int ripeTime, left, stage;
    } cases[] = {{600, 600, 0}, {600, 301, 0}, {600, 300, 1}, {600, 1, 1}, {600, 0, 2}, {600, -40, 2}, {5, 2, 1}, {5, 3, 0}};
    for (const Case& c : cases) EXPECT_EQ(Land::Stage(c.ripeTime, c.left), c.stage) << c.ripeTime << " " << c.left;
}

TEST(FarmRules, TimeTextsOfTheGrowthBarAndTheStore) {
    EXPECT_EQ(Land::SpanText(TimeSpan::FromSeconds(299.6)), "04:59");
    EXPECT_EQ(Land::SpanText(TimeSpan::FromSeconds(-3)), "00:00");
    EXPECT_EQ(Land::SpanText(TimeSpan::FromSeconds(10400)), "2:53:20");
    EXPECT_EQ(SeedItem::RipeText(300), "05:00");
    EXPECT_EQ(SeedItem::RipeText(43200), "12:00:00");  // hours shown, as on the growth bar
}

TEST(FarmRules, ThePopUpStaysInsideTheScreen) {
    // A 700-wide pop-up on a 1080-wide screen, the strip at -1080 (its x 1080 is the screen's middle).
    EXPECT_FLOAT_EQ(BackyardFarm::KeepInside(1080, 700, -1080, 1080), 1080);
    // The strip puts x 600 at 600 - 1080 = -480 from the middle. Half the pop-up is 350 and half
    // the screen 540, so its centre may go no further left than -540 + 350 = -190, which is 890 on
    // the strip.
    EXPECT_FLOAT_EQ(BackyardFarm::KeepInside(600, 700, -1080, 1080), 890);    // left edge at -190 + 350
    EXPECT_FLOAT_EQ(BackyardFarm::KeepInside(1600, 700, -1080, 1080), 1270);  // right edge kept at +540
    // The 210 column moves the right limit from 540 to 330, so the centre stops at 330 - 350 =
    // -20, which is 1060 on the strip.
    EXPECT_FLOAT_EQ(BackyardFarm::KeepInside(1600, 700, -1080, 1080, 0, 210), 1060);  // clear of a 210 column
}

TEST(FarmRules, TheSellersDrawWalksTheRunningSum) {
    const std::vector<float> chances = {0.1f, 0.2f, 0.7f};
    // The running sums are 0.1, 0.3 and 1.0, and the first one that reaches v wins. A value equal
    // to a sum still belongs to that crop: 0.1 gives crop 0, while 0.11 gives crop 1.
    struct Case {
        float v;
        int crop;
    } cases[] = {{0, 0}, {0.1f, 0}, {0.11f, 1}, {0.3f, 1}, {0.31f, 2}, {1, 2}};
    for (const Case& c : cases) EXPECT_EQ(Crop::Pick(chances, c.v), c.crop) << c.v;
    EXPECT_EQ(Crop::Pick({0.2f, 0.3f}, 0.9f), 0);  // nothing reaches v: the first crop
    EXPECT_EQ(Crop::Pick({}, 0.5f), 0);
}

TEST(FarmRules, PlotRecordsReadBackOrSayWhyNot) {
    LandData d;
    d.seedType = 3;
    d.ripeTimeStr = DateTime::FromCalendar(2025, 3, 5, 10, 5).ToString();
    std::string why;
    auto back = LandData::FromJson(d.ToJson(), why);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->seedType, 3);
    EXPECT_EQ(back->ripeTimeStr, d.ripeTimeStr);
    EXPECT_EQ(engine::Json::parse(d.ToJson()).size(), 2u);  // exactly seedType and ripeTimeStr
    // In order: JSON cut short, an array in place of an object, no seedType, a seedType that is
    // text, and a planted crop without its ripe time.
    for (const char* bad : {"{\"seedType\": 1", "[1, 2]", "{\"ripeTimeStr\": \"x\"}", "{\"seedType\": \"1\"}",
                            "{\"seedType\": 2}"})
        EXPECT_FALSE(LandData::FromJson(bad, why)) << bad;
    // An empty plot, seedType -1, needs no ripe time, so this record is accepted where the same
    // one with a crop is refused.
    EXPECT_TRUE(LandData::FromJson("{\"seedType\": -1}", why));
}

// The shipped game at level index 3 (cabbage, radish, tomato and chilli open) with the backyard tutorial passed.
class FarmTest : public lktest::StaffGameTest {
protected:
    std::vector<std::string> Hired() const override { return {}; }
    // Virtual so that a derived fixture can start the same game with the tutorial unfinished;
    // SetUp stores the answer before the game starts.
    virtual bool BackyardGuidePassed() const { return true; }

    void SetUp() override {
        // The preferences must be written before the base SetUp, which starts the game that loads
        // them. Bind comes last because it needs the running farm.
        SPrefStore::SetBool(PrefKeys::Guide_Pass("Backyard"), BackyardGuidePassed());
        SPrefStore::SetInt(PrefKeys::Seed_Num(0), 3);
        SPrefStore::SetInt(PrefKeys::Seed_Num(2), 1);
        StaffGameTest::SetUp();
        Bind();
    }
    // Has to run again after each start: both pointers lead into the game that was running when
    // they were taken, and Restart destroys that game.
    void Bind() {
        farm = BackyardFarm::Inst();
        ASSERT_NE(farm, nullptr);
        ASSERT_TRUE(farm->IsUnlock());
        ASSERT_EQ(farm->lands.size(), 7u);
        crops = DataManager::GetModle<Crop>();
    }
    // Quits and starts again on the same store, `later` on the wall clock.
    void Restart(TimeSpan later) {
        // Taken before the old game goes, so the new one starts exactly `later` after the moment
        // the old one stopped.
        const DateTime at = engine::Clock::Now() + later;
        game.reset();
        ScriptMain::ResetProcessState();
        game.emplace(lk_test::HeadlessGame::Options{.scene = lk_test::HeadlessGame::kGameScene, .seed = 5, .clock = at});
        ASSERT_TRUE(game->booted());
        // Steps until the game reports that it is updating. The limit of 600 steps keeps a start
        // that gets stuck from hanging the test.
        for (int i = 0; i < 600 && !ScriptMain::isUpdate; ++i) game->Step();
        Bind();
    }
    Land* Plot(int i) { return farm->lands[i].get(); }
    // Looks the button up by its crop index, not by its place in the list, and gives null when no
    // button has that crop.
    CropItem* Button(int crop) {
        for (auto& it : farm->seedItems)
            if (it && it->index == crop) return it.get();
        return nullptr;
    }
    // A player's taps: the plot, then the seed in the pop-up.
    void PlantByTaps(int plot, int crop) {
        // The first tap must leave the plot in Seeding with the pop-up open, otherwise there is no
        // seed button to hit. The outcome of the second tap is not checked here, so callers check
        // the plot themselves.
        TapInRoom(Plot(plot)->gameObject(), Room::Backyard);
        ASSERT_EQ(Plot(plot)->state, Land::State::Seeding);
        ASSERT_TRUE(farm->seedPanel->activeSelf());
        TapInRoom(Button(crop)->gameObject(), Room::Backyard);
    }
    // A missing sprite gives an empty name, so a comparison fails with a readable message and no
    // null is followed.
    std::string IconSprite(int plot) {
        auto sprite = Plot(plot)->icon->sprite();
        return sprite ? sprite->name : "";
    }

    BackyardFarm* farm = nullptr;
    Crop* crops = nullptr;
};

TEST_F(FarmTest, PlantRipenByTheClockAndHarvestForTheAward) {
    PlantByTaps(0, 0);
    Land* land = Plot(0);
    EXPECT_EQ(land->state, Land::State::Grow);
    EXPECT_FALSE(farm->seedPanel->activeSelf());
    // SetUp stored three cabbage seeds and planting used one. The next line shows the new count
    // reaches the store at once, without waiting for a quit.
    EXPECT_EQ(crops->Get(0)->SeedNum(), 2);
    EXPECT_EQ(SPrefStore::GetInt(PrefKeys::Seed_Num(0)), 2);
    std::string why;
    EXPECT_EQ(LandData::FromJson(SPrefStore::GetString(PrefKeys::Land(0)), why)->seedType, 0);
    EXPECT_EQ(IconSprite(0), "crop_0_life_0");
    EXPECT_TRUE(land->sliderObj->activeSelf());

    // At most 300 - 151 = 149 seconds are left, under half of 300, so the picture moves to stage
    // 1. The 145 to 150 window below leaves room for the frames stepped since planting.
    engine::Clock::Advance(151);  // half of the cabbage's five minutes has passed
    game->StepSeconds(1.1);
    EXPECT_EQ(IconSprite(0), "crop_0_life_1");
    EXPECT_LT(land->span.TotalSeconds(), 150);
    EXPECT_GT(land->span.TotalSeconds(), 145);
    EXPECT_EQ(land->sliderTxt->text(), Land::SpanText(land->span));
    EXPECT_FALSE(RoomMgr::Inst()->GetRoom(Room::kitchen)->moyuObjs[1]->activeSelf());

    // 151 + 150 = 301 seconds have now been skipped, past the full 300.
    engine::Clock::Advance(150);
    game->StepSeconds(1.1);
    EXPECT_EQ(land->state, Land::State::Reap);
    EXPECT_EQ(IconSprite(0), "crop_0_life_2");
    EXPECT_FALSE(land->sliderObj->activeSelf());
    // A ripe crop needs the player: the kitchen's bubble towards the backyard shows.
    EXPECT_TRUE(RoomMgr::Inst()->GetRoom(Room::kitchen)->moyuObjs[1]->activeSelf());

    const std::int64_t coins = PlayerInfo::Inst().Coin();
    TapInRoom(land->reapButton->gameObject(), Room::Backyard);
    // The award is in the balance right after the tap, while the flying coins checked on the next
    // line are still under way.
    EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + crops->Get(0)->data.award);
    EXPECT_FALSE(CoinCollect::Inst()->Holders().empty());
    EXPECT_EQ(land->state, Land::State::Seed);
    EXPECT_FALSE(land->HasCrop());
    EXPECT_FALSE(RoomMgr::Inst()->GetRoom(Room::kitchen)->moyuObjs[1]->activeSelf());
    // Harvesting also rewrites the record as empty; otherwise the next start would bring the ripe
    // crop back.
    EXPECT_EQ(LandData::FromJson(SPrefStore::GetString(PrefKeys::Land(0)), why)->seedType, -1);
}

TEST_F(FarmTest, ACropPlantedBeforeQuittingIsRipeAtTheNextStartOnceItsTimeHasPassed) {
    PlantByTaps(1, 2);  // tomato: 30 minutes
    // 20 of the 30 minutes are left, more than half, so the crop is still at stage 0.
    Restart(TimeSpan::FromMinutes(10));
    EXPECT_EQ(Plot(1)->state, Land::State::Grow);
    EXPECT_EQ(IconSprite(1), "crop_2_life_0");
    // 10 + 21 = 31 minutes since planting. The crop is ripe only if the first restart kept the
    // original ripe time and did not begin the 30 minutes again.
    Restart(TimeSpan::FromMinutes(21));
    EXPECT_EQ(Plot(1)->state, Land::State::Reap);
    EXPECT_EQ(Plot(1)->landData.seedType, 2);
    EXPECT_EQ(IconSprite(1), "crop_2_life_2");
}

TEST_F(FarmTest, TappingAnotherPlacePutsThePlotBackAndAnEmptyOrLockedSeedPlantsNothing) {
    TapInRoom(Plot(2)->gameObject(), Room::Backyard);
    EXPECT_FLOAT_EQ(Plot(2)->rect().localScale.x, Land::kSeedingScale);
    // The pop-up covers the other plots: a tap on one lands on the catcher around the pop-up and cancels.
    EXPECT_EQ(TapInRoom(Plot(3)->gameObject(), Room::Backyard), farm->seedCancel->gameObject());
    // The tap that cancels is used up by the catcher: it does not also select the plot beneath.
    EXPECT_EQ(Plot(3)->state, Land::State::Seed);
    EXPECT_EQ(Plot(2)->state, Land::State::Seed);
    EXPECT_FLOAT_EQ(Plot(2)->rect().localScale.x, 1);
    EXPECT_FALSE(farm->seedPanel->activeSelf());

    // Corn (restaurant level 6) is locked at level index 3; radish is open but none are held.
    crops->Get(4)->SetSeedNum(2);
    // Each crop has a single reason to be refused: corn has seeds but is locked, radish is open
    // but has none.
    for (int crop : {4, 1}) {
        TapInRoom(Plot(2)->gameObject(), Room::Backyard);
        TapInRoom(Button(crop)->gameObject(), Room::Backyard);
        // A refused seed leaves the plot in Seeding and the pop-up open, so the cancel below is
        // needed before the next round can tap the plot again.
        EXPECT_EQ(Plot(2)->state, Land::State::Seeding) << crop;
        farm->Btn_SeedCancel();
    }
    EXPECT_EQ(crops->Get(4)->SeedNum(), 2);
    EXPECT_EQ(Button(4)->image->sprite()->name, "crop_4_seedLock");
    // The count is hidden while the crop is locked, even though two seeds are held.
    EXPECT_FALSE(Button(4)->numText->gameObject()->parent()->activeSelf());
    EXPECT_EQ(Button(1)->image->sprite()->name, "crop_1_seed");
}

TEST_F(FarmTest, ASeedOpensAtTheLevelItNames) {
    // The tomato needs restaurant level 3: locked at level index 1, usable from index 2.
    Restaurant* level = DataManager::GetModle<Restaurant>();
    struct Case {
        int index;
        bool open;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (const Case& c : cases) {
        // The level index is one below the level shown to players, so level 3 is index 2. IsUnlock
        // follows the current level, with no restart between cases.
        level->SetLevel(c.index);
        EXPECT_EQ(crops->Get(2)->IsUnlock(), c.open) << c.index;
    }
}

class SeedStoreTest : public FarmTest {
protected:
    // Brings the seller in and waits up to 30 seconds until he is selling. His offer is replaced
    // before the click so that the store opens with known crops. The wait uses EXPECT because
    // ASSERT cannot be used in a function that returns a value; callers check the result for null.
    PanelSeedStore* OpenStore(std::vector<int> offer) {
        SaleMan* seller = BackyardVisitors::Inst()->saleMan.get();
        seller->OnEntering(0);
        EXPECT_TRUE(StepUntil([&] { return seller->state == SaleMan::State::Saleing; }, 30));
        seller->sale = std::move(offer);
        seller->OnClick();
        return UIManager::GetUI<PanelSeedStore>();
    }
    std::vector<std::string> TipTexts() {
        std::vector<std::string> out;
        for (auto& t : Tips::Inst()->items)
            if (t && t->tipText) out.push_back(t->tipText->text());
        return out;
    }
};

TEST_F(SeedStoreTest, TooFewCoinsShowsTheTipAndChangesNothing) {
    PanelSeedStore* store = OpenStore({3, 0, 0, 1, 2, 3});
    ASSERT_NE(store, nullptr);
    // One coin short, the closest a purchase can come and still be refused.
    PlayerInfo::Inst().SetCoin(799);  // the chilli costs 800
    store->seedItems[0]->Btn_Buy();
    EXPECT_EQ(PlayerInfo::Inst().Coin(), 799);
    EXPECT_EQ(crops->Get(3)->SeedNum(), 0);
    EXPECT_FALSE(SaleMan::saleState[0]);
    // An offer shows objs[0] while it is for sale and objs[1] once it is sold.
    EXPECT_TRUE(store->seedItems[0]->objs[0]->activeSelf());
    const std::vector<std::string> tips = TipTexts();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), LanguageManager::GetLanguage("jbbg"));
}

TEST_F(SeedStoreTest, PricesAndWorthUseTheWalletsShortForm) {
    PanelSeedStore* store = OpenStore({0, 1, 2, 3, 0, 1});
    ASSERT_NE(store, nullptr);
    SeedItem* item = store->seedItems[0].get();
    CropHindle* crop = crops->Get(0);
    crop->data.sold = 15000;
    crop->data.award = 250;
    item->OnShow(crop, 0, 0);
    // The store runs in Chinese here: ten thousand is one 万.
    EXPECT_EQ(item->soldText->text(), "1.5万");
    EXPECT_NE(item->worthText->text().find("250"), std::string::npos);
    crop->data.award = 1234567;
    item->OnShow(crop, 0, 0);
    EXPECT_NE(item->worthText->text().find("123.5万"), std::string::npos) << item->worthText->text();
}

TEST_F(SeedStoreTest, TheSameCropOfferedTwiceIsBoughtSeparatelyAndTheSellerLeavesWhenAllIsSold) {
    PanelSeedStore* store = OpenStore({0, 0, 1, 1, 2, 3});
    ASSERT_NE(store, nullptr);
    SeedItem* first = store->seedItems[0].get();
    EXPECT_EQ(first->nameText->text(), crops->Get(0)->data.seedName);
    EXPECT_EQ(first->soldText->text(), "20");
    PlayerInfo::Inst().SetCoin(100000);
    first->Btn_Buy();
    first->Btn_Buy();  // a second tap on a sold offer buys nothing more
    // Three seeds from SetUp plus one. Had the second tap also bought, there would be five here.
    EXPECT_EQ(crops->Get(0)->SeedNum(), 4);
    // Sold marks belong to the place in the offer, not to the crop, so the second cabbage offer
    // can still be bought.
    EXPECT_TRUE(SaleMan::saleState[0]);
    EXPECT_FALSE(SaleMan::saleState[1]);
    EXPECT_TRUE(first->objs[1]->activeSelf());
    EXPECT_TRUE(store->seedItems[1]->objs[0]->activeSelf());
    store->seedItems[1]->Btn_Buy();
    EXPECT_EQ(crops->Get(0)->SeedNum(), 5);
    // Two purchases at 20 each; the ignored tap cost nothing.
    EXPECT_EQ(PlayerInfo::Inst().Coin(), 100000 - 40);
    for (int i = 2; i < 6; ++i) store->seedItems[i]->Btn_Buy();
    SaleMan* seller = BackyardVisitors::Inst()->saleMan.get();
    // With everything sold the seller still waits while the store is open. He leaves only after
    // the window is closed and some frames have run.
    EXPECT_EQ(seller->state, SaleMan::State::Saleing);
    UIManager::CloseUIWindow(store);
    game->Step(30);
    EXPECT_FALSE(seller->isOpening);
    EXPECT_EQ(seller->state, SaleMan::State::Outing);
}

TEST_F(FarmTest, TheThiefTakesARealCropAndNoneComesWhileNothingIsPlanted) {
    BackyardVisitors* yard = BackyardVisitors::Inst();
    yard->saleMan->gameObject()->SetActive(true);  // keep the seller's clock out of the way
    // A whole thief interval passes with all plots empty, and he must not appear.
    game->StepSeconds(BackyardVisitors::thiefTime + 5);
    EXPECT_FALSE(yard->thief->IsShow());
    PlantByTaps(3, 0);
    const std::int64_t coins = PlayerInfo::Inst().Coin();
    // With a crop in the ground, one interval and a short margin are enough for him to come.
    game->StepSeconds(BackyardVisitors::thiefTime + 0.2);
    ASSERT_TRUE(yard->thief->IsShow());
    ASSERT_TRUE(StepUntil([&] { return !Plot(3)->HasCrop(); }, Thief::showTime + 4));
    EXPECT_EQ(Plot(3)->state, Land::State::Seed);
    // A stolen crop pays nothing, unlike a harvested one.
    EXPECT_EQ(PlayerInfo::Inst().Coin(), coins);
    std::string why;
    EXPECT_EQ(LandData::FromJson(SPrefStore::GetString(PrefKeys::Land(3)), why)->seedType, -1);
    // He runs off with it.
    EXPECT_TRUE(StepUntil([&] { return !yard->thief->IsShow(); }, 30));
}

TEST_F(FarmTest, QuittingInTheMiddleOfATheftEndsCleanly) {
    PlantByTaps(6, 0);
    Thief* thief = BackyardVisitors::Inst()->thief.get();
    // Shown directly, without waiting out the interval. Plot 6 is the only planted one, so it is
    // the one he goes for.
    thief->OnShow();
    ASSERT_TRUE(StepUntil([&] { return thief->state == Thief::State::Stealing; }, Thief::showTime + 1));
    ASSERT_TRUE(StepUntil([&] { return !Plot(6)->HasCrop(); }, 4));
    // No check follows: the test is about the teardown, which destroys the game while his
    // animation is still running.
    game->Step(3);  // he is shrinking back out of the plot's layer when the game goes
}

// While the backyard tutorial is unfinished crops ripen in five seconds.
class FarmGuideTest : public FarmTest {
protected:
    bool BackyardGuidePassed() const override { return false; }
};

TEST_F(FarmGuideTest, TutorialCropsRipenInFiveSecondsAlsoWhileTheGameIsClosed) {
    std::vector<std::pair<std::string, int>> started;
    // The hook is kept and put back because the replacement captures the local `started` by
    // reference and must not be called after this test has ended.
    auto saved = EconomyHooks::Get().startGuide;
    EconomyHooks::Get().startGuide = [&](const std::string& id, int step) { started.emplace_back(id, step); };
    PlantByTaps(0, 0);
    EXPECT_EQ(Plot(0)->sliderTxt->text(), "00:05");
    game->StepSeconds(5.5);
    EXPECT_EQ(Plot(0)->state, Land::State::Reap);
    // The first ripe tutorial crop asks for the next guide step exactly once.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started.front(), std::make_pair(std::string("Backyard"), 14));
    EconomyHooks::Get().startGuide = saved;
    // Planted, and the game closed at once: five seconds later it starts with the crop ripe.
    PlantByTaps(1, 0);
    EXPECT_EQ(Plot(1)->state, Land::State::Grow);
    // The five seconds count by the stored ripe time, so they pass while no game is running.
    Restart(TimeSpan::FromSeconds(5.2));
    EXPECT_EQ(Plot(1)->state, Land::State::Reap);
}

// Stored plot records as a player's old or damaged store may hold them.
class FarmRecordsTest : public FarmTest {
protected:
    void SetUp() override {
        const std::string ripe = DateTime::FromCalendar(2025, 3, 5, 10, 20).ToString();
        // Plot 0 gets JSON that is cut off, plot 1 a crop that does not exist and plot 3 a time
        // that is no date. Plot 2 is a good record, to show that its neighbours do not affect it.
        SPrefStore::SetString(PrefKeys::Land(0), "{\"seedType\": 1, \"ripeTimeStr\": ");
        SPrefStore::SetString(PrefKeys::Land(1), "{\"seedType\": 42, \"ripeTimeStr\": \"" + ripe + "\"}");
        SPrefStore::SetString(PrefKeys::Land(2), "{\"seedType\": 1, \"ripeTimeStr\": \"" + ripe + "\"}");
        SPrefStore::SetString(PrefKeys::Land(3), "{\"seedType\": 1, \"ripeTimeStr\": \"soon\"}");
        // Added before the game starts, because the warnings come while the records are being
        // loaded. Only lines that begin with "plot " are kept.
        listener = engine::Log::AddListener([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Warning && line.find("plot ") == 0) warnings.push_back(line);
        });
        FarmTest::SetUp();
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does.
        engine::Log::RemoveListener(listener);
        FarmTest::TearDown();
    }
    int listener = 0;
    std::vector<std::string> warnings;
};

TEST_F(FarmRecordsTest, AnUnreadableRecordOrAnUnknownCropLeavesOnlyThatPlotEmptyWithAWarning) {
    for (int i : {0, 1, 3}) {
        EXPECT_EQ(Plot(i)->state, Land::State::Seed) << i;
        EXPECT_FALSE(Plot(i)->HasCrop()) << i;
    }
    EXPECT_EQ(Plot(2)->state, Land::State::Grow);
    EXPECT_EQ(Plot(2)->landData.seedType, 1);
    // Exactly three, in plot order: the good record on plot 2 gives no warning, so warnings[2]
    // belongs to plot 3.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("not valid JSON"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("crop 42"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("'soon'"), std::string::npos) << warnings[2];
    // The emptied plot plants again like any other.
    PlantByTaps(1, 0);
    EXPECT_EQ(Plot(1)->state, Land::State::Grow);
}

}  // namespace
