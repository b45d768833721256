// Rooms on the headless game: opening and fading, the camera, ornaments of locked and bought slots, upgrade
// markers by currency, and the doors that the restaurant level keeps shut.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/core/DataManager.h"
#include "game/data/LanguageManager.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/PlayerInfo.h"
#include "game/economy/decorations/Decoration.h"
#include "game/economy/decorations/DecorationPart.h"
#include "game/economy/level/Restaurant.h"
#include "game/sim/SimHooks.h"
#include "game/ui/feedback/TipItem.h"
#include "game/ui/feedback/Tips.h"
#include "game/sim/rooms/House.h"
#include "game/sim/rooms/OutDoor.h"
#include "game/sim/rooms/RoomMgr.h"
#include "tests/sim/RoomsGame.h"

using namespace game;

namespace {

// Opens and leaves rooms through RoomMgr on a headless game and reads back what the player would
// see: canvas alpha, strip position, ornaments, markers, tips and passers-by. R() resolves a room
// and the other checks go through it. A value checked with no step after a call was set by the
// call itself; fades and timed moves need Step or StepSeconds first. Tests that replace a SimHooks
// callback save the old one and put it back at the end, because the hooks are shared beyond one
// test.
class RoomsTest : public lktest::RoomsGameTest {
protected:
    BaseRoom* R(Room r) { return RoomMgr::Inst()->GetRoom(r); }
    float Alpha(Room r) { return R(r)->canvasGroup->alpha; }
    // Keeps the order of the tip list, so back() is the last tip in it. References whose tip is
    // gone are skipped, so the result can be empty; a caller using back() needs a tip on screen.
    std::vector<std::string> TipTexts() {
        std::vector<std::string> out;
        for (auto& ref : Tips::Inst()->items)
            if (ref) out.push_back(ref->tipText->text());
        return out;
    }
};

TEST_F(RoomsTest, OpeningFadesInAndLeavingMidFadeDropsToZero) {
    RoomMgr* m = RoomMgr::Inst();
    game->StepSeconds(1);
    ASSERT_EQ(m->curRoom, Room::HouseIn);
    EXPECT_FLOAT_EQ(Alpha(Room::HouseIn), 1);
    // Opening the room already shown changes nothing.
    m->OpenRoom(Room::HouseIn);
    EXPECT_FLOAT_EQ(Alpha(Room::HouseIn), 1);
    // Full alpha alone would not rule out a new fade that had just been started, so the tweener
    // has to be idle too.
    EXPECT_FALSE(R(Room::HouseIn)->tweener.IsActive());

    m->OpenRoom(Room::kitchen);
    // No frame has run since the kitchen was opened: the room being left drops to zero at once
    // instead of fading out.
    EXPECT_FLOAT_EQ(Alpha(Room::HouseIn), 0);
    EXPECT_FALSE(R(Room::HouseIn)->canvasGroup->blocksRaycasts);
    game->StepSeconds(0.35);
    const float half = Alpha(Room::kitchen);
    // The range is wide because only a fade in progress matters here, not its exact curve.
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    m->OpenRoom(Room::OutDoor);  // the kitchen was still fading in
    EXPECT_FLOAT_EQ(Alpha(Room::kitchen), 0);
    // Time for a leftover fade to show itself: had the kitchen's tween survived the switch, its
    // alpha would climb again during this half second.
    game->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Alpha(Room::kitchen), 0);
    m->OpenRoom(Room::kitchen);
    game->Step(2);
    // Close to zero after two frames, so the second opening starts its fade afresh rather than
    // from the half-way value it was left at.
    EXPECT_LT(Alpha(Room::kitchen), 0.1f);
    game->StepSeconds(0.8);
    EXPECT_FLOAT_EQ(Alpha(Room::kitchen), 1);
    for (auto& rc : R(Room::kitchen)->raycasters) EXPECT_TRUE(rc->enabled());
    for (auto& rc : R(Room::OutDoor)->raycasters) EXPECT_FALSE(rc->enabled());
}

TEST_F(RoomsTest, CameraMovesTheVisibleStrip) {
    RoomMgr* m = RoomMgr::Inst();
    EXPECT_FLOAT_EQ(R(Room::HouseIn)->Pos(), -1150);
    // The second argument is the duration in seconds. Zero moves the strip within the call; the
    // 0.5 s move below needs frames, and 0.6 s leaves a margin for it to end.
    m->SetCurRoomPos(-900, 0);
    EXPECT_FLOAT_EQ(R(Room::HouseIn)->Pos(), -900);
    m->SetCurRoomPos(-1500, 0.5f);
    game->StepSeconds(0.6);
    EXPECT_NEAR(R(Room::HouseIn)->Pos(), -1500, 0.5);
    // The jump the tutorial makes shows the first table, where its guest sits.
    m->SetCurRoomPos(-1150, 0);
    float fromMiddle = OrderMgr::Inst()->tables[0]->rect().WorldCenter().x - R(Room::HouseIn)->rect().WorldCenter().x;
    // The bound comes to 440 units, to either side of the room's centre.
    EXPECT_LT(std::abs(fromMiddle), 540 - 100);
}

TEST_F(RoomsTest, EveryOrnamentShowsExactlyWhenItsSlotIsBought) {
    auto* parts = DataManager::GetModle<DecorationPart>();
    int checked = 0;
    for (Room r : {Room::OutDoor, Room::HouseIn, Room::kitchen})
        for (auto& slot : parts->Slots(r)) {
            // One slot may own several pieces, so the counter below counts ornaments rather than
            // slots.
            auto pieces = R(r)->OrnamentsFor(slot.data.type);
            EXPECT_FALSE(pieces.empty()) << RoomMgr::RoomName(r) << " slot " << slot.data.type;
            for (Ornament* o : pieces) {
                EXPECT_EQ(o->partType, slot.data.type) << o->name();
                EXPECT_FLOAT_EQ(o->canvasGroup->alpha, slot.IsUnlock() ? 1 : 0) << RoomMgr::RoomName(r) << " " << o->name();
                ++checked;
            }
        }
    // Guards against loops that pass because the slot lists came back empty or short.
    EXPECT_GE(checked, 41);
    // The farm's plots have their places in the backyard.
    auto* yard = dynamic_cast<Backyard*>(R(Room::Backyard));
    ASSERT_NE(yard, nullptr);
    // Every plot laid out under Lands is in the list (the farm's layout sets how many there are).
    EXPECT_EQ(yard->lands.size(), yard->content->FindChild("Lands")->childCount());
    // Without this, an empty list would match an empty Lands node and the comparison above would
    // still hold.
    EXPECT_FALSE(yard->lands.empty());
    for (auto& land : yard->lands) EXPECT_TRUE(land);
}

TEST_F(RoomsTest, LockedSlotsAreInvisibleYetTakeTheirFaceAndBoughtOnesShow) {
    auto* house = dynamic_cast<House*>(R(Room::HouseIn));
    ASSERT_NE(house, nullptr);
    Ornament* poster = house->poster1.get();
    ASSERT_NE(poster, nullptr);
    EXPECT_FLOAT_EQ(poster->canvasGroup->alpha, 0);  // not bought yet
    // A new face reaches the image even while the slot is locked; only the alpha keeps it out of
    // sight.
    poster->OnChange("hall_poster1_2");
    EXPECT_EQ(poster->image->sprite() ? poster->image->sprite()->name : "", "hall_poster1_2");
    EXPECT_FLOAT_EQ(poster->canvasGroup->alpha, 0);
    // Buying it: the economy puts it in use and tells the room.
    auto* slot = DataManager::GetModle<DecorationPart>()->GetPart(Room::HouseIn, 14);
    ASSERT_NE(slot, nullptr);
    slot->SetDecoration("hall_poster1_1");
    EconomyHooks::Get().ChangeFace(Room::HouseIn, 14, "hall_poster1_1");
    EXPECT_FLOAT_EQ(poster->canvasGroup->alpha, 1);
    // Tables take the decoration's icon as it is and their stools from it.
    auto* tc = dynamic_cast<TableCommon*>(house->tableCommons[0].get());
    ASSERT_NE(tc, nullptr);
    EXPECT_EQ(tc->table->sprite()->name, "hall_tableCommon_1");
    EXPECT_EQ(tc->stoolUp[0]->sprite()->name, "hall_stoolCommon_1U");
    auto* ti = dynamic_cast<TableInterval*>(house->tableIntervals[0].get());
    ti->OnShow("hall_tableInterval_2");
    ASSERT_EQ(ti->stools.size(), 8u);
    // Stools are indexed from 0 but their sprites are numbered from 1: stools[0] takes
    // hall_stoolInterval_2_1 and stools[7] takes hall_stoolInterval_2_8.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ti->stools[i]->sprite()->name, "hall_stoolInterval_2_" + std::to_string(i + 1));
    EXPECT_EQ(ti->stool8bg->sprite()->name, "hall_stoolInterval_2_8_bg");
}

TEST_F(RoomsTest, UpgradeMarkersListenToTheirOwnCurrencyUntilTheChainIsDone) {
    auto* house = dynamic_cast<House*>(R(Room::HouseIn));
    Ornament* door = house->doorMat.get();  // next: hall_doorMat_1 at 800 coins
    ASSERT_TRUE(door->Listening());
    // Takes away the whole balance, so the 800 coins dealt later match the price exactly and show
    // that an equal balance is enough.
    PlayerInfo::Inst().CoinDeal(-static_cast<int>(PlayerInfo::Inst().Coin()), Currency::Coin);
    EXPECT_FALSE(door->couldUpgrade->activeSelf());
    PlayerInfo::Inst().CoinDeal(100000, Currency::Money);  // money never moves a coin price
    EXPECT_FALSE(door->couldUpgrade->activeSelf());
    PlayerInfo::Inst().CoinDeal(800, Currency::Coin);
    EXPECT_TRUE(door->couldUpgrade->activeSelf());
    // Every decoration of the chain owned: the marker hides and stops listening.
    auto* slot = DataManager::GetModle<DecorationPart>()->GetPart(Room::HouseIn, 11);
    auto* decorations = DataManager::GetModle<Decoration>();
    // Walks a copy of the chain, since the body changes the slot the chain belongs to.
    for (const std::string& id : std::vector<std::string>(slot->Chain())) {
        decorations->Find(id)->SetIsOwn(true);
        slot->SetDecoration(id);
    }
    ASSERT_TRUE(slot->GetNextUnlockId().empty());
    // The marker reacts to coin changes, so a single coin is dealt to make it look at the finished
    // chain.
    PlayerInfo::Inst().CoinDeal(1, Currency::Coin);
    EXPECT_FALSE(door->couldUpgrade->activeSelf());
    EXPECT_FALSE(door->Listening());
}

TEST_F(RoomsTest, TheLevelKeepsTheBackyardAndTheMiniGamesShut) {
    auto* kitchen = dynamic_cast<Kitchen*>(R(Room::kitchen));
    auto* street = dynamic_cast<OutDoor*>(R(Room::OutDoor));
    auto* level = DataManager::GetModle<Restaurant>();
    level->SetLevel(0);
    RoomMgr::Inst()->OpenRoom(Room::kitchen);
    kitchen->EnterBackYard();
    EXPECT_EQ(RoomMgr::Inst()->curRoom, Room::kitchen);
    EXPECT_EQ(TipTexts().back(), LanguageManager::GetLanguage("dpdjts1"));
    level->SetLevel(1);
    kitchen->EnterBackYard();
    EXPECT_EQ(RoomMgr::Inst()->curRoom, Room::Backyard);
    bool opened = false;
    auto saved = SimHooks::Get().openBallon;
    // Stands in for opening the mini game, so the test can tell a refused tap from an accepted one
    // by the flag alone.
    SimHooks::Get().openBallon = [&] { opened = true; };
    RoomMgr::Inst()->OpenRoom(Room::OutDoor);
    EXPECT_FLOAT_EQ(street->ballon->color.a, 0.5f);
    EXPECT_FALSE(street->maze->gameObject()->GetComponent<engine::Animator>()->enabled());
    street->Btn_Ballon();
    EXPECT_FALSE(opened);
    EXPECT_EQ(TipTexts().back(), LanguageManager::GetLanguage("dpdjts"));
    level->SetLevel(2);
    // Opening the room already shown changes nothing, so the street has to be left and entered
    // again to take on the look of level 2.
    RoomMgr::Inst()->OpenRoom(Room::HouseIn);
    RoomMgr::Inst()->OpenRoom(Room::OutDoor);
    EXPECT_FLOAT_EQ(street->ballon->color.a, 1);
    street->Btn_Ballon();
    EXPECT_TRUE(opened);
    SimHooks::Get().openBallon = saved;
}

TEST_F(RoomsTest, BubblesPointTowardsTheRoomThatNeedsThePlayerAndArrowsShowOnlyInTheOpenRoom) {
    auto& h = SimHooks::Get();
    auto savedSlacker = h.roomHasSlacker;
    auto savedBorder = h.roomOutBorder;
    Room slacking = Room::kitchen;
    // Reads slacking by reference, so the test moves the slacker by assigning the variable. The
    // saved hook must be back before this function returns, or the hook would refer to a dead
    // local.
    h.roomHasSlacker = [&](Room r) { return r == slacking; };
    auto shown = [&](Room r, int i) { return R(r)->moyuObjs[i]->activeSelf(); };
    R(Room::kitchen)->OnTipUpdate();
    EXPECT_TRUE(shown(Room::HouseIn, 0) && shown(Room::OutDoor, 0) && shown(Room::Backyard, 0));
    // The room with the slacker shows no bubble itself, and the hall lights only the one for the
    // kitchen's side.
    EXPECT_FALSE(shown(Room::HouseIn, 1) || shown(Room::kitchen, 0) || shown(Room::kitchen, 1));
    slacking = Room::OutDoor;
    R(Room::OutDoor)->OnTipUpdate();
    // With the slacker in the street the hall uses its other bubble, while the kitchen and the
    // backyard use their first.
    EXPECT_TRUE(shown(Room::HouseIn, 1) && shown(Room::kitchen, 0) && shown(Room::Backyard, 0));
    // The kitchen bubble shared with the street shows what was written last.
    slacking = Room::None;
    R(Room::HouseIn)->OnTipUpdate();
    EXPECT_FALSE(shown(Room::kitchen, 0));
    // An update rewrites only the bubbles that concern its own room: the hall's bubble for the
    // street stays on, although nobody slacks now, until the street updates.
    EXPECT_TRUE(shown(Room::HouseIn, 1));

    // Border -1 belongs to arrows[0]; the hook answers false for the other border, so arrows[1]
    // stays hidden.
    h.roomOutBorder = [](Room r, int border) { return r == Room::HouseIn && border == -1; };
    R(Room::HouseIn)->UpdateArrow();
    EXPECT_TRUE(R(Room::HouseIn)->arrows[0]->activeSelf());
    EXPECT_FALSE(R(Room::HouseIn)->arrows[1]->activeSelf());
    R(Room::OutDoor)->UpdateArrow();  // closed: left as it was
    EXPECT_FALSE(R(Room::OutDoor)->arrows[0]->activeSelf());
    h.roomHasSlacker = savedSlacker;
    h.roomOutBorder = savedBorder;
}

TEST_F(RoomsTest, PassersByWalkTheLanesAndAreGoneAtTheEnd) {
    auto* street = dynamic_cast<OutDoor*>(R(Room::OutDoor));
    game->StepSeconds(5);
    EXPECT_GE(street->PassersBy(), 2);
    // Every walker draws on the street's layers, under the windows, from its first step on.
    for (auto& ch : street->parent->children()) {
        auto* canvas = ch->GetComponent<engine::Canvas>();
        ASSERT_TRUE(canvas);
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_LT(canvas->sortingOrder, 0) << ch->name();
    }
    // A lane is 2160 long at 200 a second: nobody stays much longer than 11 s.
    std::vector<engine::Ref<engine::GameObject>> first;
    // These references turn null once their object is destroyed. Holding the present walkers,
    // rather than counting again later, keeps newcomers out of the check.
    for (auto& ch : street->parent->children()) first.emplace_back(ch.get());
    // 2160 / 200 is 10.8 s for a full lane, so 13 s leaves about 2 s to spare even for a walker
    // that has only just set out.
    game->StepSeconds(13);
    for (auto& r : first) EXPECT_FALSE(r);
}

}  // namespace
