// The four rooms side by side (street, hall, kitchen, backyard) and which one is visible.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/Enums.h"
#include "game/sim/rooms/BaseRoom.h"

namespace game {

// Holds the rooms and the current one, and is reached through Inst, which is null while no manager
// is registered. The list is indexed by the numeric value of Room. GetRoom and CurRoom return null
// for a room that is not in it, as with the initial None when it has no entry, so callers must
// test the result.
class RoomMgr : public engine::Behaviour {
public:
    static RoomMgr* Inst() { return s_inst.get(); }
    static constexpr float kFadeTime = 0.7f;

    std::vector<engine::Ref<BaseRoom>> rooms;
    Room curRoom = Room::None;

    void OnInit();
    void OpenRoom(Room room);
    BaseRoom* GetRoom(Room room) const;
    BaseRoom* CurRoom() const { return GetRoom(curRoom); }
    void SetCurRoomPos(float x, float time);
    void SetScrollState(bool isOn);
    void AddAllUpgradeEvent();
    static const char* RoomName(Room room);
    static bool RoomFromName(const std::string& name, Room& out);

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<RoomMgr> s_inst;
};

}  // namespace game
