// The few record fields the atlas needs from the baked data (Data/CH/*.json), or a built-in default set.
#pragma once

#include <string>
#include <vector>

struct DecorationRec {
    std::string id, icon, part, name;
    int room = -1;
};
struct DecorationPartRec {
    int type = -1, room = -1;
    std::string part;
    std::vector<std::string> decorationes;
};
struct StaffRec {
    std::string id, icon, defaultCloth, cloth, type;
    int typeIcon = 0, room = 1;
};
struct ClothRec {
    std::string id, staffId, icon;
};
struct DishRec {
    std::string id, name;
};
struct CropRec {
    int id = 0, needLevel = 1;
    std::string seedName;
};

class GameData {
public:
    std::vector<DecorationRec> decorations;
    std::vector<DecorationPartRec> parts;
    std::vector<StaffRec> staff;
    std::vector<ClothRec> cloth;
    std::vector<std::string> guests;  // guest `res` names
    std::vector<CropRec> crops;
    std::vector<DishRec> dishes;
    std::vector<std::string> restaurantIcons;
    int restaurantRows = 0;

    // Reads whichever record sets exist in `dir`. A file that exists but cannot be read is an error
    // (returned in `error` with the file name); missing files are fine.
    bool Load(const std::string& dir, std::string& error);
    // Built-in roster, guests, crops and ten-deep decoration chains so the atlas is complete without data.
    static GameData Defaults();

    const DecorationRec* FindDecoration(const std::string& id) const;
    const StaffRec* FindStaff(const std::string& id) const;
    std::vector<int> TypeIcons() const;  // distinct staff types, sorted
};
