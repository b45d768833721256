// Every sprite name that code, data and templates ask for is in the atlas; every sound name is a clip.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that can't be opened gives null; text that doesn't parse gives a discarded value instead
// of throwing. Comments in the JSON are accepted. Callers rely on the difference: SetUp looks for
// absent content, AddContentFiles for discarded values.
json Load(const fs::path& path) {
    std::ifstream in(path);
    return in ? json::parse(in, nullptr, false, true) : json();
}

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // isn't replaced again. The searched text must not be empty, or the loop would never end.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

// name -> where it is asked for (the first place is enough to find it).
class Wanted {
public:
    // An empty name can't be looked up, so only its place is kept and Missing reports it whatever
    // the atlas holds. Callers use this to report problems of their own, passing "" with the
    // message as the place.
    void Add(const std::string& name, const std::string& from) {
        if (name.empty()) empty_.insert(from);
        else names_.emplace(name, from);
    }
    // Every missing name on its own line, with where it comes from.
    std::string Missing(const std::set<std::string>& have) const {
        // An empty result means that nothing is missing, which is what the tests check.
        std::string out;
        for (const auto& [name, from] : names_)
            if (!have.count(name)) out += "\n  " + name + "    (" + from + ")";
        for (const auto& from : empty_) out += "\n  <empty name>    (" + from + ")";
        return out;
    }
    // Counts distinct names; the places of empty names are not included.
    size_t size() const { return names_.size(); }

private:
    std::map<std::string, std::string> names_;
    std::set<std::string> empty_;
};

struct Res {
    std::map<std::string, json> tables;  // both languages: "CH/Staff", "EN/Staff", ...
    json language, image, audio;
};

const Res& Baked() {
    // Loaded once, on the first call, and shared by the fixture and both tests, so references into
    // it stay valid. A file that is absent leaves a null value here, which SetUp reports.
    static const Res r = [] {
        Res r;
        const fs::path root = LK_RES_DIR;
        for (const char* lang : {"CH", "EN"})
            for (const char* t : {"Restaurant", "DecorationPart", "Decoration", "Staff", "Cloth", "Guest", "Crop"})
                r.tables[std::string(lang) + "/" + t] = Load(root / "Data" / lang / (std::string(t) + ".json"));
        r.language = Load(root / "Data" / "Language.json");
        r.image = Load(root / "Image" / "Image.json");
        r.audio = Load(root / "Audio" / "Audio.json");
        return r;
    }();
    return r;
}

// Fixed names and ranges the game code asks for.
void AddFixedNames(Wanted& w) {
    const std::string code = "game code";
    for (const char* n : {"coin", "money", "money1", "signBg0", "signBg1", "popo0", "popo1", "popo2", "ballon0",
                          "ballon1", "ballon2", "tiger2", "tiger3", "tiger4", "tiger5", "tiger6", "tiger7", "tiger10"})
        w.Add(n, code);
    for (const char* lang : {"CH", "EN"})
        for (int k = 1; k <= 3; ++k) w.Add("SignIn-" + std::string(lang) + std::to_string(k), code);
    for (int t = 0; t <= 3; ++t) w.Add("staff_border" + std::to_string(t), code);
    for (int k = 1; k <= 3; ++k) {
        w.Add("rubbish" + std::to_string(k), code);
        w.Add("rubbish" + std::to_string(k) + "_border", code);
    }
    for (int k = 1; k <= 4; ++k) w.Add("can1_" + std::to_string(k), "game code (table food)");
}

void AddDataNames(Wanted& w, const std::string& lang) {
    const Res& r = Baked();
    // Returns a reference into the shared tables, so nothing is copied; at() throws for a table
    // that Baked doesn't load.
    auto table = [&](const char* t) -> const json& { return r.tables.at(lang + "/" + t); };
    const std::string data = "Data/" + lang + "/";

    // Restaurant badge tiers: 5 levels a tier.
    const size_t rows = table("Restaurant").size();
    // Rounds the row count up to whole tiers: 5 rows give (5 - 1) / 5 + 1 = 1 tier, 6 rows give 2.
    // The rows > 0 test must come first, because rows is unsigned and 0 - 1 would wrap to a huge
    // count.
    for (size_t t = 1; rows > 0 && t <= (rows - 1) / 5 + 1; ++t) {
        w.Add("level_" + std::to_string(t), data + "Restaurant rows");
        w.Add("level_" + std::to_string(t) + "_bg", data + "Restaurant rows");
    }

    // Decorations: icons as listed; room pictures by slot kind.
    std::map<std::string, std::string> icons;
    // Fills the id to icon map before the parts are read, because a part lists only decoration ids
    // and its picture names are derived from the icon.
    for (const auto& d : table("Decoration")) {
        icons[d.at("id")] = d.at("icon");
        w.Add(d.at("icon"), data + "Decoration " + d.at("id").get<std::string>());
    }
    for (const auto& part : table("DecorationPart")) {
        const int room = part.at("room"), type = part.at("type");
        // The slot kind depends on room and type together: type 5 is common in room 1 but wait in
        // room 0. The three kinds exclude each other, so the order of the branches below doesn't
        // matter.
        const bool common = room == 1 && type >= 5 && type <= 10;
        const bool interval = room == 1 && type >= 19 && type <= 26;
        const bool wait = room == 0 && (type == 4 || type == 5);
        for (const auto& idj : part.at("decorationes")) {
            const std::string id = idj;
            // An empty id asks for no picture, so it is passed over and not counted as an error.
            if (id.empty()) continue;
            const std::string from = data + "DecorationPart " + std::to_string(room) + "/" + std::to_string(type) + " " + id;
            auto it = icons.find(id);
            if (it == icons.end()) {
                // Filed as an empty name, so a dangling id fails the test while the remaining ids
                // are still checked.
                w.Add("", from + ": no such decoration");
                continue;
            }
            const std::string& icon = it->second;
            if (!common && !interval && !wait) {
                // An ordinary slot shows the icon's name without "_icon", so "x_icon" asks for
                // "x".
                w.Add(ReplaceAll(icon, "_icon", ""), from);
                continue;
            }
            // The special slots keep any "_icon" and only swap the word: "table3" becomes
            // "stool3". A common slot then asks for "stool3U" and "stool3D", a wait slot for
            // "stool3" itself.
            const std::string stool = ReplaceAll(icon, "table", "stool");
            if (common) {
                w.Add(stool + "U", from);
                w.Add(stool + "D", from);
            } else if (interval) {
                // An interval slot asks for eight numbered pictures, "stool3_1" to "stool3_8", but
                // for backgrounds only at the two ends, 1 and 8.
                for (int i = 1; i <= 8; ++i) w.Add(stool + "_" + std::to_string(i), from);
                w.Add(stool + "_1_bg", from);
                w.Add(stool + "_8_bg", from);
            } else {
                w.Add(stool, from);
            }
        }
    }

    // Staff rows, portraits and outfits (outfit ids double as the "new staff" pictures).
    for (const auto& s : table("Staff")) {
        const std::string from = data + "Staff " + s.at("id").get<std::string>();
        w.Add(s.at("icon"), from);
        w.Add(s.at("defaultCloth"), from);
        // This second outfit is optional. An empty icon or defaultCloth above is not skipped and
        // ends up in the report.
        if (!s.at("cloth").get<std::string>().empty()) w.Add(s.at("cloth"), from);
        const std::string t = std::to_string(s.at("typeIcon").get<int>());
        w.Add("staff_Bg" + t, from);
        // With typeIcon 2 this asks for "staff_icon2_0" to "staff_icon2_3", next to the single
        // "staff_Bg2".
        for (int tier = 0; tier <= 3; ++tier) w.Add("staff_icon" + t + "_" + std::to_string(tier), from);
    }
    for (const auto& c : table("Cloth")) {
        const std::string from = data + "Cloth " + c.at("id").get<std::string>();
        w.Add(c.at("id"), from);
        w.Add(c.at("icon"), from);
    }

    for (const auto& c : table("Crop")) {
        const std::string id = "crop_" + std::to_string(c.at("id").get<int>());
        // Crop id 3 gives "crop_3_life_0" to "crop_3_life_2", "crop_3_seed" and "crop_3_seedLock".
        for (const char* s : {"_life_0", "_life_1", "_life_2", "_seed", "_seedLock"}) w.Add(id + s, data + "Crop");
    }
}

// Walks a template or scene file: "sprite" and "frames" strings, bilingual scene images, and the language
// keys of image LanguageCompoments (their texts are sprite names).
void AddTemplateNames(Wanted& sprites, Wanted& sounds, const json& j, const std::string& from) {
    // Elements are visited with the same place text, so a name found at any depth is reported with
    // its file.
    if (j.is_array()) {
        for (const auto& e : j) AddTemplateNames(sprites, sounds, e, from);
        return;
    }
    if (!j.is_object()) return;
    // A key that is absent or not a string asks for nothing, but one that is present and empty is
    // added and fails the test.
    for (const char* key : {"sprite", "chiSpriteName", "engSpriteName"})
        if (auto it = j.find(key); it != j.end() && it->is_string()) sprites.Add(*it, from);
    // Frame names have to be picked up here: the walk below reaches this array again, but plain
    // strings inside an array add nothing there.
    if (auto it = j.find("frames"); it != j.end() && it->is_array())
        for (const auto& f : *it)
            if (f.is_string()) sprites.Add(f, from);
    if (auto it = j.find("soundName"); it != j.end() && it->is_string()) sounds.Add(*it, from);
    if (j.value("type", "") == "LanguageCompoment") {
        const json type = j.value("compomentType", json());
        // The component type may be written as the number 1 or as the word; an absent one is null
        // and matches neither.
        if (type == 1 || type == "Image") {
            const std::string key = j.value("languageKey", "");
            bool found = false;
            // Both texts are added because each is a sprite name shown in its own language. The
            // loop doesn't stop at the first match, so a repeated key has the names of all its
            // rows checked.
            for (const auto& row : Baked().language)
                if (row.value("key", "") == key) {
                    found = true;
                    sprites.Add(row.value("sChinese", ""), from + " language key " + key + " (Chinese)");
                    sprites.Add(row.value("sEnglish", ""), from + " language key " + key + " (English)");
                }
            // Without this entry a mistyped key would add no names and go unnoticed.
            if (!found) sprites.Add("", from + ": language key '" + key + "' is not in the language table");
        }
    }
    // Goes down into nested objects and arrays only; the strings of this object have been handled
    // above.
    for (const auto& [k, v] : j.items())
        if (v.is_structured()) AddTemplateNames(sprites, sounds, v, from);
}

void AddContentFiles(Wanted& sprites, Wanted& sounds) {
    const fs::path src = fs::path(LK_SOURCE_DIR) / "content";
    for (const char* folder : {"templates", "scene"}) {
        // An absent folder adds nothing and is no failure here; the sprite test's lower limit on
        // names guards against collecting too little.
        if (!fs::is_directory(src / folder)) continue;
        for (const auto& e : fs::recursive_directory_iterator(src / folder)) {
            if (e.path().extension() != ".json") continue;
            // Relative to the content folder, so reports read like "templates/x.json" on every
            // machine.
            const std::string from = fs::relative(e.path(), src).string();
            const json j = Load(e.path());
            // Reported through the sprite list, so a broken file fails the sprite test and not the
            // sound test.
            if (j.is_discarded()) sprites.Add("", from + ": not valid JSON");
            else AddTemplateNames(sprites, sounds, j, from);
        }
    }
}

class NamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Res& r = Baked();
        // These failures are not fatal, so one run lists everything that is absent.
        for (const auto& [t, rows] : r.tables)
            if (!rows.is_array() || rows.empty()) ADD_FAILURE() << "record set " << t << " missing (run the bake step)";
        // contains() is false for a null or discarded value too, so this also covers a file that
        // is absent or unreadable.
        if (!r.image.contains("sprites")) ADD_FAILURE() << "Image/Image.json missing (build res_atlas)";
        if (!r.audio.contains("clips")) ADD_FAILURE() << "Audio/Audio.json missing (build the sounds)";
        // Skipping keeps the test body from running into at() on absent keys, which would throw;
        // the failures already added still count.
        if (HasFailure()) GTEST_SKIP();
    }
};

TEST_F(NamesTest, EverySpriteNameIsInTheAtlas) {
    // One walk over the content files fills both collections; this test uses only the sprites.
    Wanted sprites, sounds;
    AddFixedNames(sprites);
    for (const char* lang : {"CH", "EN"}) AddDataNames(sprites, lang);
    AddContentFiles(sprites, sounds);

    std::set<std::string> atlas;
    // The sprites are stored as an object, and its keys are the names.
    for (const auto& [name, s] : Baked().image.at("sprites").items()) atlas.insert(name);
    const std::string missing = sprites.Missing(atlas);
    EXPECT_TRUE(missing.empty()) << "sprites missing from Image.json:" << missing;
    // An empty missing list would also come from a collection that found hardly anything, so more
    // than 500 distinct names are required.
    EXPECT_GT(sprites.size(), 500u) << "the name collection found too little to be trusted";
}

TEST_F(NamesTest, EverySoundNameIsAClip) {
    Wanted sprites, sounds;
    // Short clip names, as the clips register them, not the full names in Audio.json.
    for (const char* n : {"bg", "2bg", "button", "fgupgrade", "cpupgrade", "ygupgrade", "zxupgrade", "ding", "saodi",
                          "csxf", "jcy", "fakuan", "fkgz", "zc", "coin"})
        sounds.Add(n, "game code");
    AddContentFiles(sprites, sounds);

    // Clips register under the part after their last "_", and only when they start with "sound_g".
    std::set<std::string> clips;
    for (const auto& c : Baked().audio.at("clips")) {
        const std::string name = c.value("name", "");
        // "sound_g_1_coin" registers as "coin". The prefix itself holds an underscore, so rfind
        // always finds one here.
        if (name.rfind("sound_g", 0) == 0) clips.insert(name.substr(name.rfind('_') + 1));
    }
    const std::string missing = sounds.Missing(clips);
    EXPECT_TRUE(missing.empty()) << "sounds missing from Audio.json:" << missing;
}

}  // namespace
