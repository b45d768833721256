// Opening rooms, the camera and the ornaments' upgrade events.
#include "game/sim/rooms/RoomMgr.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"

namespace game {

// Keeps the list of rooms and switches between them: OpenRoom closes the current room, records the
// new one and then opens it. Rooms are found by the numeric value of Room, so the template's list
// must follow the order of that enum. GetRoom gives null outside the list, which lets opening and
// moving a room skip one that is not there.
LK_REGISTER_COMPONENT(RoomMgr);

void RoomMgr::Read(const engine::Json& fields, engine::TemplateContext& ctx) {
    if (auto it = fields.find("rooms"); it != fields.end())
        ctx.LinkList(*it, [this](std::vector<engine::GameObject*> list) {
            rooms.clear();
            // A null entry holds the place of a missing room, so the rooms after it keep their
            // index.
            for (auto* g : list) rooms.emplace_back(g ? g->GetComponent<BaseRoom>() : nullptr);
        });
}

void RoomMgr::Awake() {
    s_inst.Reset(this);
    for (auto& r : rooms)
        if (r) r->gameObject()->SetActive(true);
}

void RoomMgr::OnDestroy() {
    // Cleared only if it still points here, so a manager that registered later is not dropped.
    if (s_inst.get() == this) s_inst.Reset();
}

const char* RoomMgr::RoomName(Room room) {
    switch (room) {
        case Room::OutDoor: return "OutDoor";
        case Room::HouseIn: return "HouseIn";
        case Room::kitchen: return "kitchen";
        case Room::Backyard: return "Backyard";
        default: return "None";
    }
}

bool RoomMgr::RoomFromName(const std::string& name, Room& out) {
    // "None" is accepted as a name too; on failure out is left untouched.
    for (Room r : {Room::OutDoor, Room::HouseIn, Room::kitchen, Room::Backyard, Room::None})
        if (name == RoomName(r)) {
            out = r;
            return true;
        }
    return false;
}

void RoomMgr::OnInit() {
    for (auto& r : rooms)
        if (r) r->OnInit();
}

BaseRoom* RoomMgr::GetRoom(Room room) const {
    int i = static_cast<int>(room);
    return i >= 0 && i < static_cast<int>(rooms.size()) ? rooms[i].get() : nullptr;
}

void RoomMgr::OpenRoom(Room room) {
    // Opening the current room again does nothing, so it gets no second OnClose and OnOpen.
    if (room == curRoom) return;
    if (BaseRoom* cur = GetRoom(curRoom)) cur->OnClose();
    curRoom = room;
    if (BaseRoom* next = GetRoom(room)) next->OnOpen(kFadeTime);
}

void RoomMgr::SetCurRoomPos(float x, float time) {
    if (BaseRoom* cur = GetRoom(curRoom)) cur->SetPos(x, time);
}

void RoomMgr::SetScrollState(bool isOn) {
    for (auto& r : rooms)
        if (r && r->scrollRect) r->scrollRect->setEnabled(isOn);
}

void RoomMgr::AddAllUpgradeEvent() {
    for (auto& r : rooms)
        if (r)
            for (Ornament* o : r->AllOrnaments()) o->AddUpgradeEvent();
}

}  // namespace game
