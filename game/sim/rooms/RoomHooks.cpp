// Sets the start-up seams that the rooms and the guest flow own.
#include "game/core/StartupHooks.h"
#include "game/sim/guests/OrderMgr.h"
#include "game/sim/rooms/RoomMgr.h"

namespace game {
namespace {

// Run at every boot (a test that clears the start-up seams gets them back); fills only empty seams.
void Install() {
    StartupHooks& h = StartupHooks::Get();
    StartupHooks::Fill<void()>(h.initRooms, [] {
        if (RoomMgr* m = RoomMgr::Inst()) m->OnInit();
    });
    StartupHooks::Fill<void()>(h.showOutdoorRoom, [] {
        if (RoomMgr* m = RoomMgr::Inst()) {
            m->OpenRoom(Room::OutDoor);
            m->SetScrollState(false);
        }
    });
    StartupHooks::Fill<void()>(h.showHallRoom, [] {
        if (RoomMgr* m = RoomMgr::Inst()) {
            m->OpenRoom(Room::HouseIn);
            m->AddAllUpgradeEvent();
        }
    });
    StartupHooks::Fill<void()>(h.initGuests, [] {
        if (OrderMgr* m = OrderMgr::Inst()) m->InitGuest(3);
    });
}

const bool kRoomHooksSet = StartupHooks::AddInstaller(&Install);

}  // namespace
}  // namespace game
