// Names of enumeration values that stored keys depend on.
#include "game/data/Enums.h"

namespace game {

std::string_view RoomName(Room room) {
    switch (room) {
        case Room::OutDoor: return "OutDoor";
        case Room::HouseIn: return "HouseIn";
        case Room::kitchen: return "kitchen";
        case Room::Backyard: return "Backyard";
        case Room::None: return "None";
    }
    return "None";
}

}  // namespace game
