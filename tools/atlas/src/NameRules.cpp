// Sprite naming conventions shared with the game code and the data workbooks.
#include "NameRules.h"

#include <map>

// Keeps the tables and string rules from which sprite names are built. Slots maps a room and type
// to a family and kind; FindSlot and FindFamily search it, DefaultIcon turns an entry into an icon
// name, and RoomPictures expands an icon name into the pictures shown in the room. The other
// methods list characters' animations and names that depend on no slot. The tables are
// function-local statics, built on first use and never changed, so references and pointers to them
// stay valid while the program runs.
const std::vector<SlotFamily>& NameRules::Slots() {
    static const std::vector<SlotFamily> slots = [] {
        std::vector<SlotFamily> s;
        auto add = [&](int room, int type, const char* fam, SlotKind k = SlotKind::Piece) {
            s.push_back({room, type, fam, k});
        };
        // Dining hall.
        add(1, 0, "wall");
        add(1, 1, "floor");
        add(1, 2, "window");
        add(1, 3, "barCounter");
        add(1, 4, "takeMeal");
        // Six types share one family, so a family name alone doesn't identify a slot.
        for (int t = 5; t <= 10; ++t) add(1, t, "tableCommon", SlotKind::TableCommon);
        add(1, 11, "doorMat");
        add(1, 12, "slogan1");
        add(1, 13, "slogan2");
        add(1, 14, "poster1");
        add(1, 15, "poster2");
        add(1, 16, "banner");
        add(1, 17, "winCabinet");
        add(1, 18, "fan");
        for (int t = 19; t <= 26; ++t) add(1, t, "tableInterval", SlotKind::TableInterval);
        add(1, 27, "pingfeng");
        // Kitchen.
        add(2, 0, "floor");
        // The kitchen has floor as 0 and wall as 1, the reverse of the hall.
        add(2, 1, "wall");
        add(2, 2, "cookBench");
        add(2, 3, "cuttingTable");
        add(2, 4, "dishWasher");
        add(2, 5, "cookTable");
        add(2, 6, "freezer");
        // Street front.
        add(0, 0, "door");
        add(0, 1, "window");
        add(0, 2, "wall");
        add(0, 3, "signBoard");
        add(0, 4, "tableWait", SlotKind::TableWait);
        add(0, 5, "tableWait", SlotKind::TableWait);
        return s;
    }();
    return slots;
}

// Returns null for an unknown pair, so callers must test the result. Each room and type pair
// occurs once in the table.
const SlotFamily* NameRules::FindSlot(int room, int type) {
    for (const auto& s : Slots())
        if (s.room == room && s.type == type) return &s;
    return nullptr;
}

// Gives the first match in table order: tableCommon in room 1 yields type 5, never 6 to 10. The
// room matters because names such as wall and window occur in several rooms.
const SlotFamily* NameRules::FindFamily(int room, const std::string& family) {
    for (const auto& s : Slots())
        if (s.room == room && s.family == family) return &s;
    return nullptr;
}

std::string NameRules::RoomPrefix(int room) {
    switch (room) {
        case 0: return "out";
        case 1: return "hall";
        case 2: return "kitchen";
        default: return "";
    }
}

// The inverse of RoomPrefix for rooms 0 to 2; any other text, the empty prefix included, gives -1.
int NameRules::RoomFromPrefix(const std::string& prefix) {
    if (prefix == "out") return 0;
    if (prefix == "hall") return 1;
    if (prefix == "kitchen") return 2;
    return -1;
}

std::string NameRules::DefaultIcon(const SlotFamily& slot, int n) {
    std::string base = RoomPrefix(slot.room) + "_" + slot.family + "_" + std::to_string(n);
    // Plain pieces get a separate icon picture, as in hall_fan_3_icon, while a table's icon is the
    // table picture itself, as in hall_tableCommon_3.
    return slot.kind == SlotKind::Piece ? base + "_icon" : base;
}

std::string NameRules::ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty()) return s;
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        // Skips what was just inserted, so a replacement that contains the search text isn't
        // replaced again.
        pos += to.size();
    }
    return s;
}

// Removes every "_icon" in the name, not just one at the end.
std::string NameRules::StripIcon(std::string name) { return ReplaceAll(std::move(name), "_icon", ""); }

std::vector<std::string> NameRules::RoomPictures(SlotKind kind, const std::string& icon) {
    // hall_tableCommon_3 becomes hall_stoolCommon_3, from which the stool names are made. The
    // match is case-sensitive.
    const std::string s = ReplaceAll(icon, "table", "stool");
    switch (kind) {
        case SlotKind::Piece: return {StripIcon(icon)};
        case SlotKind::TableCommon: return {icon, s + "U", s + "D"};
        case SlotKind::TableInterval: {
            std::vector<std::string> v{icon};
            // With the table, stools 1 to 8 and backgrounds for the two end stools, this kind has
            // 11 names.
            for (int i = 1; i <= 8; ++i) v.push_back(s + "_" + std::to_string(i));
            v.push_back(s + "_1_bg");
            v.push_back(s + "_8_bg");
            return v;
        }
        case SlotKind::TableWait: return {icon, s};
    }
    // Reached just when kind holds a value outside the four cases.
    return {};
}

const std::vector<AnimInfo>& NameRules::GuestAnims() {
    static const std::vector<AnimInfo> a = {{"walk", 4}, {"idleU", 2}, {"idleD", 2}, {"eatU", 3}, {"eatD", 3}};
    return a;
}

const std::vector<AnimInfo>& NameRules::StaffAnims() {
    static const std::vector<AnimInfo> a = {{"idle", 2}, {"walk", 4}, {"work", 4}, {"work1", 4}, {"work2", 4}};
    return a;
}

const std::vector<std::string>& NameRules::Visitors() {
    static const std::vector<std::string> v = {"caishen", "checker", "thief", "saleman"};
    return v;
}

const std::vector<AnimInfo>& NameRules::VisitorAnims(const std::string& visitor) {
    static const std::map<std::string, std::vector<AnimInfo>> m = {
        {"caishen", {{"idle", 2}, {"walk", 4}, {"saqian", 4}}},
        {"checker", {{"idle", 2}, {"walk", 4}, {"work", 4}}},
        {"thief", {{"idle", 2}, {"run", 4}, {"steal", 3}}},
        {"saleman", {{"idle", 2}, {"walk", 4}}},
    };
    // A static empty list, because the method returns a reference and a local one would dangle.
    // Unknown visitors get it.
    static const std::vector<AnimInfo> none;
    auto it = m.find(visitor);
    return it == m.end() ? none : it->second;
}

std::string NameRules::Frame(const std::string& character, const std::string& anim, int f) {
    return character + "_" + anim + "_" + std::to_string(f);
}

// Five rows to a tier, rounded up: 1 to 5 give 1, 6 gives 2 and 11 gives 3. Zero or fewer still
// give one tier.
int NameRules::LevelTiers(int rows) { return rows <= 0 ? 1 : (rows - 1) / 5 + 1; }

std::vector<std::string> NameRules::FixedNames(int tiers, const std::vector<int>& typeIcons) {
    std::vector<std::string> v = {"coin", "money", "money1", "signBg0", "signBg1"};
    for (const char* lang : {"CH", "EN"})
        for (int k = 1; k <= 3; ++k) v.push_back(std::string("SignIn-") + lang + std::to_string(k));
    for (int t = 1; t <= tiers; ++t) {
        v.push_back("level_" + std::to_string(t) + "_bg");
        v.push_back("level_" + std::to_string(t));
    }
    for (int b = 0; b <= 3; ++b) v.push_back("staff_border" + std::to_string(b));
    // Each type adds five names, one background and icons for tiers 0 to 3. Duplicates in
    // typeIcons aren't filtered out.
    for (int t : typeIcons) {
        v.push_back("staff_Bg" + std::to_string(t));
        for (int tier = 0; tier <= 3; ++tier) v.push_back("staff_icon" + std::to_string(t) + "_" + std::to_string(tier));
    }
    for (int i = 0; i <= 2; ++i) v.push_back("popo" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) {
        v.push_back("rubbish" + std::to_string(i));
        v.push_back("rubbish" + std::to_string(i) + "_border");
    }
    for (int k = 1; k <= 4; ++k) v.push_back("can1_" + std::to_string(k));
    // These must match the balloon sprites that MiniGameArt registers, spelling included.
    for (int i = 0; i <= 2; ++i) v.push_back("ballon" + std::to_string(i));
    // Listed one by one because the numbers jump from 7 to 10.
    for (int m : {2, 3, 4, 5, 6, 7, 10}) v.push_back("tiger" + std::to_string(m));
    for (const char* bg : {"bg_street", "bg_hall", "bg_kitchen", "bg_backyard"}) v.push_back(bg);
    return v;
}
