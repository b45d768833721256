// Sets the start-up seams that the rooms and the guest flow own.
#include "game/core/StartupHooks.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/rooms/RoomMgr.h"

namespace game {
namespace {

const bool kRoomHooksSet = [] {
    StartupHooks& h = StartupHooks::Get();
    h.initRooms = [] {
        if (RoomMgr* m = RoomMgr::Inst()) m->OnInit();
    };
    h.showOutdoorRoom = [] {
        if (RoomMgr* m = RoomMgr::Inst()) {
            m->OpenRoom(Room::OutDoor);
            m->SetScrollState(false);
        }
    };
    h.showHallRoom = [] {
        if (RoomMgr* m = RoomMgr::Inst()) {
            m->OpenRoom(Room::HouseIn);
            m->AddAllUpgradeEvent();
        }
    };
    h.initGuests = [] {
        if (OrderMgr* m = OrderMgr::Inst()) m->InitGuest(3);
    };
    return true;
}();

}  // namespace
}  // namespace game
