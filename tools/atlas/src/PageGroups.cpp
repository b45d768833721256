// The grouping rules. A room's decorations are grouped by their look number: a new restaurant shows the
// first look of every slot (plus the room's fixed pieces), and the shop's list icons of a room show together.
#include "PageGroups.h"

#include <regex>
#include <utility>

namespace {
bool Starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

std::string PageGroupOf(const std::string& name) {
    // Pieces that more than one room or window draws all the time.
    for (const char* p : {"ui_", "coin", "money", "level_", "popo", "rubbish", "farm_finger"})
        if (Starts(name, p)) return kCommonPageGroup;
    // Decorations: <room>_<slot>_<look>[variant][_<piece>][_bg][_icon]; the room's unnumbered pieces go with
    // the first look.
    static const std::regex deco(R"(^(hall|kitchen|out)_[A-Za-z]+\d*_(\d+)[A-Z]?(?:_\d+)?(?:_bg)?(_icon)?$)");
    static const std::regex fixedPiece(R"(^(hall|kitchen|out)_[A-Za-z]+$)");
    std::smatch m;
    if (std::regex_match(name, m, deco)) return m[1].str() + (m[3].matched ? "_icons" : "_" + m[2].str());
    if (std::regex_match(name, m, fixedPiece)) return m[1].str() + "_1";
    // Hall props and the street's game stalls stand with the rooms' first looks.
    if (Starts(name, "table_") || Starts(name, "can")) return "hall_1";
    if (Starts(name, "mg_") && name.size() > 9 && name.compare(name.size() - 9, 9, "_entrance") == 0) return "out_1";
    // Staff outfits: cloth_<role>_<who>_<outfit>_<pose>_<frame>; each outfit's frames together (the rooms
    // draw them), its full picture and list icon with the other outfits' in the windows' group.
    static const std::regex cloth(R"(^(cloth_[A-Za-z]+_[A-Za-z]+_\d+)(_.*)?$)");
    if (std::regex_match(name, m, cloth))
        return !m[2].matched || m[2].str() == "_icon" ? std::string("cloth_icons") : m[1].str();
    static const std::pair<const char*, const char*> families[] = {
        {"street_", "street"},   {"guest_", "guests"},       {"caishen", "visitors"}, {"checker", "visitors"},
        {"thief", "visitors"},   {"saleman", "visitors"},    {"mg_", "minigames"},    {"ballon", "minigames"},
        {"crop_", "yard"},       {"farm_", "yard"},          {"yard_", "yard"},       {"staff_", "staff"},
        {"portrait_", "staff"},  {"SignIn-", "rewards"},     {"signBg", "rewards"},   {"tiger", "rewards"},
        {"restaurant_", "level"}, {"bg_", "backdrops"},
    };
    for (const auto& [prefix, group] : families)
        if (Starts(name, prefix)) return group;
    // Anything new: its leading word, so a new family gets pages of its own.
    size_t end = name.find_first_of("_-0123456789");
    return end == 0 ? name : name.substr(0, end);
}
