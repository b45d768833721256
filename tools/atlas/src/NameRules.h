// The naming conventions that tie data cells and game code to sprite names.
#pragma once

#include <string>
#include <vector>

enum class SlotKind { Piece, TableCommon, TableInterval, TableWait };

// A decoration slot: room number (OutDoor 0, HouseIn 1, kitchen 2), slot type and the family it draws.
struct SlotFamily {
    int room;
    int type;
    std::string family;
    SlotKind kind;
};

struct AnimInfo {
    std::string name;
    int frames;
};

class NameRules {
public:
    static const std::vector<SlotFamily>& Slots();
    static const SlotFamily* FindSlot(int room, int type);
    // First slot of a room with this family name (tables share one family across slots).
    static const SlotFamily* FindFamily(int room, const std::string& family);
    static std::string RoomPrefix(int room);  // "out", "hall", "kitchen"; empty for others
    static int RoomFromPrefix(const std::string& prefix);  // -1 if unknown

    // Default decoration icon (the c12 cell) for place n (1-based) of a slot's chain.
    static std::string DefaultIcon(const SlotFamily& slot, int n);
    // Every sprite name the room shows for a decoration icon of this slot kind (the icon itself excluded
    // for plain pieces, included for tables, whose icon is their picture).
    static std::vector<std::string> RoomPictures(SlotKind kind, const std::string& icon);
    static std::string StripIcon(std::string name);
    static std::string ReplaceAll(std::string s, const std::string& from, const std::string& to);

    // Animations and their frame counts.
    static const std::vector<AnimInfo>& GuestAnims();
    static const std::vector<AnimInfo>& StaffAnims();
    static const std::vector<AnimInfo>& VisitorAnims(const std::string& visitor);
    static const std::vector<std::string>& Visitors();
    static std::string Frame(const std::string& character, const std::string& anim, int f);

    // Names fixed by the game code (not by data). `tiers` = level badge tiers, `typeIcons` = staff types.
    static std::vector<std::string> FixedNames(int tiers, const std::vector<int>& typeIcons);
    // Level badge tiers for a restaurant table of `rows` rows.
    static int LevelTiers(int rows);
};
