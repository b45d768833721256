// Reads decoration, staff, outfit, guest, crop, dish and restaurant records from baked JSON.
#include "GameData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "DishArt.h"
#include "NameRules.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// A missing key and a null both become an empty string. A value that is not text is written out as
// JSON, so a numeric id 12 turns into "12" and can be compared with text ids.
std::string Str(const json& r, const char* key) {
    auto it = r.find(key);
    if (it == r.end() || it->is_null()) return "";
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}
// Text is accepted too and read by its leading digits, so "12" and "12a" both give 12. Text
// without a number, a value out of range, null or a boolean falls back to def.
int Int(const json& r, const char* key, int def) {
    auto it = r.find(key);
    if (it == r.end()) return def;
    if (it->is_number()) return it->get<int>();
    if (it->is_string()) {
        try {
            return std::stoi(it->get<std::string>());
        } catch (...) {
            return def;
        }
    }
    return def;
}
// Rooms are baked as numbers; accept the workbook words too so an older bake still works.
int Room(const json& r) {
    // The result is 0 for the doorway, 1 for the lobby and 2 for the kitchen, with -1 for a
    // missing or unknown room. A number is passed on without a range check.
    auto it = r.find("room");
    if (it == r.end()) return -1;
    if (it->is_number()) return it->get<int>();
    if (it->is_string()) {
        const std::string w = it->get<std::string>();
        if (w == "门口" || w == "Doorway") return 0;
        if (w == "大堂" || w == "Lobby" || w == "lobby") return 1;
        if (w == "厨房" || w == "Kitchen") return 2;
    }
    return -1;
}
// Reads one record set; returns false only on a file that exists and is broken.
bool ReadSet(const fs::path& file, json& out, std::string& error) {
    // Load reuses one json variable for its files. Emptying it first keeps a missing file from
    // repeating the previous file's records.
    out = json::array();
    if (!fs::exists(file)) return true;
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot open";
        return false;
    }
    try {
        json j = json::parse(in);
        // Accepts a bare array or an object that wraps it in "data". The inner value is copied
        // before the outer one is replaced, so assigning j from its own member works.
        if (j.is_object() && j.contains("data")) j = j["data"];
        if (!j.is_array()) {
            error = file.string() + ": expected an array of records";
            return false;
        }
        // Checked here because the field helpers would read a stray number or string as a record
        // full of defaults instead of reporting it.
        for (const auto& r : j)
            if (!r.is_object()) {
                error = file.string() + ": a record is not an object";
                return false;
            }
        out = std::move(j);
    } catch (const json::exception& e) {
        error = file.string() + ": " + e.what();
        return false;
    }
    return true;
}
}  // namespace

// Appends to the vectors without clearing them, so it expects a fresh object. A missing file
// leaves its set empty and is no error; after a failure, the sets read earlier remain filled.
bool GameData::Load(const std::string& dir, std::string& error) {
    const fs::path d(dir);
    if (!fs::is_directory(d)) {
        error = dir + ": not a directory";
        return false;
    }
    json j;
    if (!ReadSet(d / "Decoration.json", j, error)) return false;
    for (const auto& r : j) decorations.push_back({Str(r, "id"), Str(r, "icon"), Str(r, "part"), Str(r, "name"), Room(r)});
    if (!ReadSet(d / "DecorationPart.json", j, error)) return false;
    for (const auto& r : j) {
        DecorationPartRec p{Int(r, "type", -1), Room(r), Str(r, "part"), {}};
        // An entry that is not text is kept as an empty string, so the later ids hold their
        // positions in the chain.
        if (auto it = r.find("decorationes"); it != r.end() && it->is_array())
            for (const auto& id : *it) p.decorationes.push_back(id.is_string() ? id.get<std::string>() : "");
        parts.push_back(std::move(p));
    }
    if (!ReadSet(d / "Staff.json", j, error)) return false;
    for (const auto& r : j)
        staff.push_back({Str(r, "id"), Str(r, "icon"), Str(r, "defaultCloth"), Str(r, "cloth"), Str(r, "type"),
                         Int(r, "typeIcon", 0), Room(r)});
    if (!ReadSet(d / "Cloth.json", j, error)) return false;
    for (const auto& r : j) cloth.push_back({Str(r, "id"), Str(r, "staffId"), Str(r, "icon")});
    if (!ReadSet(d / "Guest.json", j, error)) return false;
    for (const auto& r : j)
        if (auto res = Str(r, "res"); !res.empty()) guests.push_back(res);
    if (!ReadSet(d / "Crop.json", j, error)) return false;
    // A crop without an id takes its position, so the third record becomes 2. The level needed
    // defaults to 1.
    for (size_t i = 0; i < j.size(); ++i)
        crops.push_back({Int(j[i], "id", static_cast<int>(i)), Int(j[i], "needLevel", 1), Str(j[i], "seedName")});
    if (!ReadSet(d / "Dish.json", j, error)) return false;
    for (const auto& r : j)
        if (auto id = Str(r, "id"); !id.empty()) dishes.push_back({id, Str(r, "name")});
    if (!ReadSet(d / "Restaurant.json", j, error)) return false;
    // Counts rows with or without an icon, so it can exceed the size of restaurantIcons.
    restaurantRows = static_cast<int>(j.size());
    for (const auto& r : j)
        if (auto icon = Str(r, "icon"); !icon.empty()) restaurantIcons.push_back(icon);
    return true;
}

GameData GameData::Defaults() {
    GameData g;
    // Ten-deep chains for every slot family, named by the convention.
    std::set<std::pair<int, std::string>> done;
    for (const auto& slot : NameRules::Slots()) {
        // Several slots may share a room and family. Only the first builds the chain, and its type
        // and icons are the ones used; without this check the ids would be added twice.
        if (!done.insert({slot.room, slot.family}).second) continue;
        DecorationPartRec part{slot.type, slot.room, slot.family, {}};
        for (int n = 1; n <= 10; ++n) {
            std::string id = NameRules::RoomPrefix(slot.room) + "_" + slot.family + "_" + std::to_string(n);
            g.decorations.push_back({id, NameRules::DefaultIcon(slot, n), slot.family, "", slot.room});
            part.decorationes.push_back(id);
        }
        g.parts.push_back(std::move(part));
    }
    struct S {
        const char* id;
        int type, room;
    };
    // The second number is the room code used by Room. The types run from 0 to 6, so the defaults
    // bring in each symbol TypeSymbol draws by number.
    const S roster[] = {{"fwy_xm", 0, 1}, {"fwy_xl", 0, 1}, {"fwy_xh", 0, 1}, {"syy_xz", 1, 1}, {"qjy_xw", 2, 1},
                        {"cs_lw", 3, 2},  {"xwg_xz", 4, 2}, {"yb_xm", 5, 0},  {"fwy_cs", 6, 1}};
    for (const auto& s : roster) {
        std::string id = s.id;
        g.staff.push_back({id, "portrait_" + id, "cloth_" + id + "_1", "cloth_" + id + "_2", "", s.type, s.room});
        for (int k = 1; k <= 2; ++k) {
            // These ids must match the _1 and _2 names given to the staff record above, since that
            // text is the only link between them.
            std::string c = "cloth_" + id + "_" + std::to_string(k);
            g.cloth.push_back({c, id, c + "_icon"});
        }
    }
    g.guests = {"guest_student", "guest_office", "guest_grandpa", "guest_granny", "guest_girl", "guest_boy"};
    const char* seeds[] = {"cabbage", "carrot", "tomato", "eggplant", "pumpkin", "corn", "chili", "radish"};
    // The 8 must match the seed list. Crop 0 needs level 1 and crop 7 needs level 8.
    for (int i = 0; i < 8; ++i) g.crops.push_back({i, 1 + i, seeds[i]});
    g.dishes = DishArt::Known();
    // Restaurant icons are declared by the data only (nothing shows them), so the defaults draw none.
    g.restaurantRows = 30;
    return g;
}

// Returns the first match, or null if there is none. The pointer leads into the vector, so it goes
// stale once decorations grows.
const DecorationRec* GameData::FindDecoration(const std::string& id) const {
    for (const auto& d : decorations)
        if (d.id == id) return &d;
    return nullptr;
}

const StaffRec* GameData::FindStaff(const std::string& id) const {
    for (const auto& s : staff)
        if (s.id == id) return &s;
    return nullptr;
}

// Passing through a set removes repeats and sorts the numbers, so three waiters and a cashier give
// 0, 1.
std::vector<int> GameData::TypeIcons() const {
    std::set<int> t;
    for (const auto& s : staff) t.insert(s.typeIcon);
    return {t.begin(), t.end()};
}
