// Tests for the atlas tool: packing, name coverage against the manifest and data, overrides, animation frames.
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ArtRecipes.h"
#include "CharacterArt.h"
#include "AtlasBuilder.h"
#include "GameData.h"
#include "Packer.h"
#include "PageGroups.h"
#include "SpriteCatalog.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Both the tool's GameData::Load and the tests' own ReadJson calls read this folder, so the names
// a test works out and the sprites the tool draws come from the same records.
const std::string kFixtureData = std::string(LK_ATLAS_FIXTURES) + "/Data/CH";

// A strict parse: for a missing or malformed file nlohmann::json throws, which ends the running
// test as failed. JSON with comments is refused here too; the layout-file test below does its own
// parsing for that reason.
json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    return json::parse(in);
}

// Lists every name in `names` that the catalog lacks, one per line, so a failure names what is missing.
std::string Missing(const SpriteCatalog& c, const std::vector<std::string>& names) {
    // An empty string means full coverage. Callers compare the result with "" instead of asserting
    // name by name, so one failure prints all the gaps at once.
    std::string out;
    for (const auto& n : names)
        if (!c.Has(n)) out += "  missing sprite: " + n + "\n";
    return out;
}

// Builds the catalog the tool would make from the fixture. The ASSERT_ macros only work in
// functions returning void, so this one uses EXPECT_: a failed load is reported, but the build
// still runs and a catalog is returned.
SpriteCatalog BuildWithFixture() {
    GameData data;
    std::string err;
    EXPECT_TRUE(data.Load(kFixtureData, err)) << err;
    SpriteCatalog c;
    std::vector<std::string> unknown, warnings;
    ArtRecipes::Build(c, GameData::Defaults(), &data, unknown, warnings);
    // The streamed message is evaluated only when the expectation fails, and then `unknown` has at
    // least one element, so front() is never called on an empty vector.
    EXPECT_TRUE(unknown.empty()) << unknown.front();
    return c;
}

// The search resumes after the inserted text, so a `b` that contains `a` is not replaced again.
// `a` must not be empty, as an empty pattern matches at any position and the loop would not end.
// With "_icon" and "" the name "hall_floor_2_icon" becomes "hall_floor_2".
std::string Replace(std::string s, const std::string& a, const std::string& b) {
    for (size_t p = 0; (p = s.find(a, p)) != std::string::npos; p += b.size()) s.replace(p, a.size(), b);
    return s;
}

// Returns a folder that exists and is empty. The process id keeps test processes running side by
// side apart, and the tag separates two folders of one test. Removing first clears what an aborted
// run with the same id left behind. The caller deletes the folder when done.
fs::path TempDir(const std::string& tag) {
    fs::path d = fs::temp_directory_path() / ("atlas_test_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}
}  // namespace

// Judges the packer by its result alone, whatever its strategy: one placement per input rectangle,
// a valid page number, inside the page, and no two rectangles of a page overlapping.
TEST(Packer, PlacesEverythingInBoundsWithoutOverlap) {
    struct Case {
        const char* what;
        std::vector<PackRect> sizes;
    };
    // The fixed seed makes a failure repeatable: the standard defines the output of mt19937, so
    // the same sizes come up on each run and platform.
    std::mt19937 rng(7);
    std::vector<PackRect> random, strips;
    // Sides run from 4 to 303, so any single rectangle fits a 512 page, while two wide ones may
    // not fit side by side.
    for (int i = 0; i < 900; ++i) random.push_back({0, 0, 4 + static_cast<int>(rng() % 300), 4 + static_cast<int>(rng() % 300)});
    // Strips as wide as the page can only be stacked. Sixty of them, each 20 to 59 high, need at
    // least 1200 rows, so they cannot fit on two pages of 512.
    for (int i = 0; i < 60; ++i) strips.push_back({0, 0, 512, 20 + static_cast<int>(rng() % 40)});
    const std::vector<Case> cases = {
        {"random sizes over several pages", random},
        {"exactly one full page, then one more", {{0, 0, 512, 512}, {0, 0, 512, 512}, {0, 0, 1, 1}}},
        {"wide strips", strips},
    };
    for (const auto& c : cases) {
        Packer packer(512, 512);
        std::vector<Placement> at;
        int pages = 0;
        std::string err;
        ASSERT_TRUE(packer.Pack(c.sizes, at, pages, err)) << c.what << ": " << err;
        // Placements are matched to the input by index: at[i] is the place of sizes[i]. The count
        // has to be right before the loop below indexes both.
        ASSERT_EQ(at.size(), c.sizes.size()) << c.what;
        for (size_t i = 0; i < at.size(); ++i) {
            const auto& a = at[i];
            ASSERT_TRUE(a.page >= 0 && a.page < pages) << c.what;
            ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.x + c.sizes[i].w <= 512 && a.y + c.sizes[i].h <= 512)
                << c.what << ": rect " << i << " out of bounds";
            // Looking only at earlier rectangles checks each pair once; those on different pages
            // cannot collide and are skipped.
            for (size_t j = 0; j < i; ++j) {
                const auto& b = at[j];
                if (a.page != b.page) continue;
                // Strict comparisons let rectangles share an edge: one at x 0 with width 10 and
                // another at x 10 do not overlap, because 10 < 10 is false.
                const bool overlap = a.x < b.x + c.sizes[j].w && b.x < a.x + c.sizes[i].w && a.y < b.y + c.sizes[j].h &&
                                     b.y < a.y + c.sizes[i].h;
                ASSERT_FALSE(overlap) << c.what << ": rects " << i << " and " << j << " overlap";
            }
        }
    }
    // Two full pages plus one pixel need three pages.
    Packer packer(512, 512);
    std::vector<Placement> at;
    int pages = 0;
    std::string err;
    // Index 1 is the full-page case in the list above, so this line depends on the order of
    // `cases`.
    ASSERT_TRUE(packer.Pack(cases[1].sizes, at, pages, err));
    EXPECT_EQ(pages, 3);
}

TEST(Packer, RejectsARectangleLargerThanAPage) {
    Packer packer(256, 256);
    std::vector<Placement> at;
    int pages = 0;
    std::string err;
    // The second rectangle is one pixel wider than the page, the smallest excess there is. One
    // that fits comes first, so the packer has to refuse the whole list, and the error has to give
    // the size of the culprit.
    EXPECT_FALSE(packer.Pack({{0, 0, 10, 10}, {0, 0, 257, 10}}, at, pages, err));
    EXPECT_NE(err.find("257x10"), std::string::npos) << err;
}

// The names the game code asks for, copied from the content manifest (section 1.1) and the room/character
// conventions, written out here by hand so the test does not share the tool's own tables.
TEST(AtlasNames, EveryManifestFixedNameExists) {
    SpriteCatalog c = BuildWithFixture();
    std::vector<std::string> names = {"coin", "money", "money1", "signBg0", "signBg1", "SignIn-CH1", "SignIn-CH2",
                                      "SignIn-CH3", "SignIn-EN1", "SignIn-EN2", "SignIn-EN3", "staff_border0",
                                      "staff_border1", "staff_border2", "staff_border3", "popo0", "popo1", "popo2",
                                      "rubbish1", "rubbish2", "rubbish3", "rubbish1_border", "rubbish2_border",
                                      "rubbish3_border", "can1_1", "can1_2", "can1_3", "can1_4", "ballon0", "ballon1",
                                      "ballon2", "tiger2", "tiger3", "tiger4", "tiger5", "tiger6", "tiger7", "tiger10",
                                      "bg_street", "bg_hall", "bg_kitchen", "bg_backyard"};
    // 37 restaurant rows in the fixture: tiers 1 .. (37 - 1) / 5 + 1 = 8.
    for (int t = 1; t <= 8; ++t) {
        names.push_back("level_" + std::to_string(t) + "_bg");
        names.push_back("level_" + std::to_string(t));
    }
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7}) {  // 7 comes only from the fixture's staff table
        names.push_back("staff_Bg" + std::to_string(type));
        for (int tier = 0; tier < 4; ++tier) names.push_back("staff_icon" + std::to_string(type) + "_" + std::to_string(tier));
    }
    // The numbers are frame counts, and frames are numbered from 0: {"steal", 3} asks for
    // thief_steal_0, thief_steal_1 and thief_steal_2.
    const std::map<std::string, std::vector<std::pair<std::string, int>>> visitors = {
        {"caishen", {{"idle", 2}, {"walk", 4}, {"saqian", 4}}},
        {"checker", {{"idle", 2}, {"walk", 4}, {"work", 4}}},
        {"thief", {{"idle", 2}, {"run", 4}, {"steal", 3}}},
        {"saleman", {{"idle", 2}, {"walk", 4}}}};
    for (const auto& [who, anims] : visitors)
        for (const auto& [anim, frames] : anims)
            for (int f = 0; f < frames; ++f) names.push_back(who + "_" + anim + "_" + std::to_string(f));
    // Layout-assigned kit pieces the templates are written against.
    for (const char* ui : {"ui_panel", "ui_btn_red", "ui_btn_green", "ui_tab_on", "ui_tab_off", "ui_close", "ui_bar_bg",
                           "ui_bar_fill", "ui_star_on", "ui_star_off", "ui_reddot", "ui_bubble_thought",
                           "ui_bubble_attention", "ui_arrow_left", "ui_arrow_right", "ui_tip", "ui_hand", "mg_dart",
                           "mg_disk", "mg_maze_wall", "mg_maze_star", "mg_maze_ball", "mg_face", "mg_hair",
                           "farm_plot", "farm_cart"})
        names.push_back(ui);
    EXPECT_EQ(Missing(c, names), "");
}

// Works the names out a second time from the raw JSON records, apart from the tool's own
// RequiredNames, and checks both lists against the same catalog. A rule missing in the tool's list
// alone therefore still shows.
TEST(AtlasNames, EveryNameTheFixtureDataUsesExists) {
    SpriteCatalog c = BuildWithFixture();
    std::vector<std::string> names;
    // Decorations: the icon as listed; the room shows the icon without "_icon" (pieces) or the icon itself
    // plus stools named by replacing "table" with "stool" (tables).
    const json parts = ReadJson(kFixtureData + "/DecorationPart.json");
    const json decos = ReadJson(kFixtureData + "/Decoration.json");
    std::map<std::string, std::string> iconOf;
    for (const auto& d : decos) iconOf[d["id"]] = d["icon"];
    for (const auto& part : parts) {
        const int room = part["room"], type = part["type"];
        for (const auto& id : part["decorationes"]) {
            // An empty entry names no decoration. It has to be skipped before the lookup, because
            // at() throws for an id that Decoration.json does not list.
            if (id == "") continue;
            const std::string icon = iconOf.at(id);
            names.push_back(icon);
            const std::string s = Replace(icon, "table", "stool");
            // Tables of these types have two stools. An icon "hall_tableCommon_1" would give
            // "hall_stoolCommon_1U" and "hall_stoolCommon_1D".
            if (room == 1 && type >= 5 && type <= 10) {
                names.push_back(s + "U");
                names.push_back(s + "D");
            } else if (room == 1 && type >= 19 && type <= 26) {
                // These tables have eight numbered stools, and only the first and the last also
                // have a "_bg" picture, so one icon adds ten names here besides its own.
                for (int i = 1; i <= 8; ++i) names.push_back(s + "_" + std::to_string(i));
                names.push_back(s + "_1_bg");
                names.push_back(s + "_8_bg");
            } else if (room == 0 && (type == 4 || type == 5)) {
                // One stool with no suffix, so the replaced name is used as it is.
                names.push_back(s);
            } else {
                // Other pieces show a picture named like the icon without "_icon". If the icon has
                // no such part, Replace changes nothing and the same name is listed twice, which
                // does no harm.
                names.push_back(Replace(icon, "_icon", ""));
            }
        }
    }
    names.push_back("hall_poster1_4_icon");  // a decoration in no chain, named by the convention
    for (const auto& s : ReadJson(kFixtureData + "/Staff.json")) {
        names.push_back(s["icon"]);
        for (const char* key : {"defaultCloth", "cloth"}) {
            const std::string outfit = s[key];
            // A staff record may leave either outfit empty. Without this check the list would ask
            // for a sprite with an empty name and for frames such as "_idle_0".
            if (outfit.empty()) continue;
            // One outfit asks for 19 names: its full picture and 2 + 4 + 4 + 4 + 4 = 18 frames.
            names.push_back(outfit);
            for (const auto& [anim, frames] : std::vector<std::pair<std::string, int>>{
                     {"idle", 2}, {"walk", 4}, {"work", 4}, {"work1", 4}, {"work2", 4}})
                for (int f = 0; f < frames; ++f) names.push_back(outfit + "_" + anim + "_" + std::to_string(f));
        }
    }
    for (const auto& cl : ReadJson(kFixtureData + "/Cloth.json")) {
        names.push_back(cl["id"]);
        names.push_back(cl["icon"]);
    }
    // A guest needs 4 + 2 + 2 + 3 + 3 = 14 frames, named after its "res" field and not its id.
    // Idling and eating come in a U and a D form, walking in one.
    for (const auto& g : ReadJson(kFixtureData + "/Guest.json"))
        for (const auto& [anim, frames] : std::vector<std::pair<std::string, int>>{
                 {"walk", 4}, {"idleU", 2}, {"idleD", 2}, {"eatU", 3}, {"eatD", 3}})
            for (int f = 0; f < frames; ++f) names.push_back(g["res"].get<std::string>() + "_" + anim + "_" + std::to_string(f));
    // The id is a number in the JSON, so it is read as an int and turned into text: id 3 gives
    // "crop_3_life_0" and so on, five names for a crop.
    for (const auto& crop : ReadJson(kFixtureData + "/Crop.json")) {
        const std::string p = "crop_" + std::to_string(crop["id"].get<int>());
        for (const char* s : {"_life_0", "_life_1", "_life_2", "_seed", "_seedLock"}) names.push_back(p + s);
    }
    EXPECT_EQ(Missing(c, names), "");
    // The tool's own list of required names agrees: nothing it asks for is missing either.
    GameData data;
    std::string err;
    ASSERT_TRUE(data.Load(kFixtureData, err));
    EXPECT_EQ(Missing(c, ArtRecipes::RequiredNames(data)), "");
}

// Once the bake tool has run, the real record sets must be fully drawn too.
TEST(AtlasNames, EveryNameTheBakedDataUsesExists) {
    const std::string dir = LK_BAKED_DATA_DIR;
    // GTEST_SKIP leaves the test here, so a build without baked data is shown as skipped and not
    // as failed.
    if (!fs::is_directory(dir)) GTEST_SKIP() << "no baked data at " << dir;
    GameData data;
    std::string err;
    ASSERT_TRUE(data.Load(dir, err)) << err;
    SpriteCatalog c;
    std::vector<std::string> unknown, warnings;
    ArtRecipes::Build(c, GameData::Defaults(), &data, unknown, warnings);
    // Joined into one string so that a failure lists all the unknown entries; BuildWithFixture
    // prints just the first.
    std::string problems;
    for (const auto& u : unknown) problems += "  " + u + "\n";
    EXPECT_EQ(problems, "");
    EXPECT_EQ(Missing(c, ArtRecipes::RequiredNames(data)), "");
}

// Sprite names written in layout files (templates and the scene) must exist too.
TEST(AtlasNames, EverySpriteNamedInTemplatesAndSceneExists) {
    // Templates name sprites of the real roster (outfits, guests), so check against the baked data's atlas
    // when the build has baked it; the fixture covers a tool built on its own.
    SpriteCatalog c;
    GameData data;
    std::string err;
    // Load is tried only when the folder exists. If the folder is absent or the load fails, the
    // fixture's catalog takes its place.
    if (fs::is_directory(LK_BAKED_DATA_DIR) && data.Load(LK_BAKED_DATA_DIR, err)) {
        std::vector<std::string> unknown, warnings;
        ArtRecipes::Build(c, GameData::Defaults(), &data, unknown, warnings);
    } else {
        c = BuildWithFixture();
    }
    std::vector<std::string> names;
    // The lambda calls itself, which needs a named std::function captured by reference. It goes
    // down through objects and arrays to any depth and collects the non-empty strings stored under
    // the four sprite keys.
    std::function<void(const json&)> walk = [&](const json& j) {
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                const std::string& k = it.key();
                if (it->is_string() && (k == "sprite" || k == "spriteName" || k == "chiSpriteName" || k == "engSpriteName") &&
                    !it->get<std::string>().empty())
                    names.push_back(it->get<std::string>());
                // Called for each value, strings included; a value that is neither object nor
                // array ends the recursion without effect.
                walk(*it);
            }
        } else if (j.is_array()) {
            for (const auto& e : j) walk(e);
        }
    };
    for (const char* sub : {"templates", "scene"}) {
        const fs::path dir = fs::path(LK_CONTENT_DIR) / sub;
        if (!fs::is_directory(dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            // Layout files allow comments.
            json j = json::parse(in, nullptr, false, true);
            // Exceptions are switched off in the parse above, so bad input comes back as a
            // discarded value and the message can name the file.
            ASSERT_FALSE(j.is_discarded()) << e.path() << " is not valid JSON";
            walk(j);
        }
    }
    EXPECT_EQ(Missing(c, names), "");
}

// Runs the tool's steps in order (overrides, render, pack, write), then reads the index and the
// page images back from disk and checks them against each other.
TEST(AtlasBuild, WritesAConsistentIndexAndHonoursHandMadeOverrides) {
    const fs::path art = TempDir("art"), out = TempDir("out");
    // A hand-made 40x30 solid red "coin" with its own pivot, and a brand-new sprite.
    for (const auto& [name, w, h] : std::vector<std::tuple<std::string, int, int>>{{"coin", 40, 30}, {"my_extra", 12, 12}}) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        ASSERT_EQ(cairo_surface_write_to_png(s, (art / (name + ".png")).c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(s);
    }
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // ApplyOverrides reads it. It shares its base name with coin.png; my_extra gets no such file.
    std::ofstream(art / "coin.json") << R"({"pivot": [0.25, 0.0]})";

    SpriteCatalog c = BuildWithFixture();
    AtlasBuilder b(c);
    std::string err;
    // Overrides have to be in before rendering and packing, because coin must get a place of its
    // hand-made size, 40x30, and not that of the drawn one.
    ASSERT_TRUE(b.ApplyOverrides(art.string(), err)) << err;
    b.Render(4);
    ASSERT_TRUE(b.Pack(err)) << err;
    ASSERT_TRUE(b.Write(out.string(), 4, err)) << err;

    const json index = ReadJson(out / "Image.json");
    const auto& pages = index["pages"];
    std::vector<cairo_surface_t*> images;
    for (const auto& p : pages) {
        // Images are kept in the order of the index's page list, so a sprite's "page" number can
        // index `images` directly.
        images.push_back(cairo_image_surface_create_from_png((out / p.get<std::string>()).c_str()));
        ASSERT_EQ(cairo_surface_status(images.back()), CAIRO_STATUS_SUCCESS) << p;
        EXPECT_LE(cairo_image_surface_get_width(images.back()), 2048);
        EXPECT_LE(cairo_image_surface_get_height(images.back()), 2048);
    }
    // The catalog is counted after the overrides were applied, so a sprite lost on the way to the
    // index shows as a difference.
    ASSERT_EQ(index["sprites"].size(), c.Size());
    std::map<int, std::vector<std::array<int, 4>>> byPage;
    for (const auto& [name, s] : index["sprites"].items()) {
        const int page = s["page"], x = s["x"], y = s["y"], w = s["w"], h = s["h"];
        ASSERT_TRUE(page >= 0 && page < static_cast<int>(images.size())) << name;
        ASSERT_TRUE(x >= 0 && y >= 0 && x + w <= cairo_image_surface_get_width(images[page]) &&
                    y + h <= cairo_image_surface_get_height(images[page]))
            << name << " lies outside its page";
        ASSERT_EQ(s["pivot"].size(), 2u) << name;
        ASSERT_EQ(s["border"].size(), 4u) << name;
        // Same edge rule as in the packer test. A sprite joins its page's list only after this
        // check, so it is never compared with itself.
        for (const auto& o : byPage[page])
            ASSERT_FALSE(x < o[0] + o[2] && o[0] < x + w && y < o[1] + o[3] && o[1] < y + h) << name << " overlaps another sprite";
        byPage[page].push_back({x, y, w, h});
        // A page holds one group only, and the interface's group comes first.
        EXPECT_EQ(index["pageGroups"][page].get<std::string>(), PageGroupOf(name)) << name;
    }
    EXPECT_EQ(index["pageGroups"][0], kCommonPageGroup);
    // The override replaced the recipe: its size, pivot and a pixel from the page.
    const auto& coin = index["sprites"]["coin"];
    EXPECT_EQ(coin["w"], 40);
    EXPECT_EQ(coin["h"], 30);
    EXPECT_DOUBLE_EQ(coin["pivot"][0].get<double>(), 0.25);
    cairo_surface_t* page = images[coin["page"].get<int>()];
    // The stride is in bytes, so the row offset is added before the cast; the column then counts
    // whole 32-bit pixels. Row 15 and column 20 are the middle of the 40x30 coin, well away from
    // its edges.
    const uint32_t px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(page) +
                                                          (coin["y"].get<int>() + 15) * cairo_image_surface_get_stride(page))[coin["x"].get<int>() + 20];
    // In cairo's 32-bit format alpha is the top byte and red the next, so opaque red reads
    // 0xffff0000.
    EXPECT_EQ(px, 0xffff0000u);
    EXPECT_TRUE(index["sprites"].contains("my_extra"));
    // Nine-sliced panels keep their borders.
    EXPECT_GT(index["sprites"]["ui_panel"]["border"][0].get<int>(), 0);
    for (auto* img : images) cairo_surface_destroy(img);
    fs::remove_all(art);
    fs::remove_all(out);
}

// Sprites that show together share pages: the first look of each room with its fixed pieces, each staff
// outfit's frames, the shop's icons of a room.
TEST(AtlasBuild, PageGroupsFollowWhatShowsTogether) {
    // The number that picks a room's group is not simply the first or last in the name:
    // hall_poster2_4 belongs to hall_4, not hall_2, and hall_stoolInterval_3_8_bg to hall_3, not
    // hall_8. An "_icon" ending goes before the number, so hall_floor_2_icon is in hall_icons. The
    // last row is a name of no known kind, which gets its own prefix as group.
    const std::pair<const char*, const char*> cases[] = {
        {"ui_panel", "common"},
        {"coin", "common"},
        {"level_1_bg", "common"},
        {"hall_tableCommon_1", "hall_1"},
        {"hall_stoolCommon_1U", "hall_1"},
        {"hall_ceiling", "hall_1"},
        {"hall_stoolInterval_3_8_bg", "hall_3"},
        {"hall_poster2_4", "hall_4"},
        {"hall_floor_2_icon", "hall_icons"},
        {"kitchen_cookBench_6", "kitchen_6"},
        {"out_door_1", "out_1"},
        {"mg_maze_entrance", "out_1"},
        {"mg_maze_wall", "minigames"},
        {"cloth_fwy_al_1_walk_2", "cloth_fwy_al_1"},
        {"cloth_fwy_al_1", "cloth_icons"},  // the full picture shows in windows, with the icons
        {"cloth_fwy_dz_2_icon", "cloth_icons"},
        {"guest_auntie_eatD_0", "guests"},
        {"thief_walk_1", "visitors"},
        {"crop_3_life_2", "yard"},
        {"street_roof", "street"},
        {"hall_rug", "hall_1"},            // the rooms' fixed props show with the first looks
        {"kitchen_prepTable", "kitchen_1"},
        {"street_lion", "street"},
        {"yard_well", "yard"},
        {"win_receipt", "win"},            // window pictures stay off the launch screen's page
        {"newthing_7", "newthing"},
    };
    for (const auto& [name, group] : cases) EXPECT_EQ(PageGroupOf(name), group) << name;
}

TEST(AtlasBuild, BrokenInputsFailWithTheirFileName) {
    const fs::path dir = TempDir("bad");
    std::ofstream(dir / "Staff.json") << "[{\"id\": \"a\",";  // cut short
    GameData d;
    std::string err;
    EXPECT_FALSE(d.Load(dir.string(), err));
    EXPECT_NE(err.find("Staff.json"), std::string::npos) << err;

    std::ofstream(dir / "broken.png") << "not a png";
    SpriteCatalog c;
    AtlasBuilder b(c);
    EXPECT_FALSE(b.ApplyOverrides(dir.string(), err));
    EXPECT_NE(err.find("broken.png"), std::string::npos) << err;
    // The picture has to go, or the next ApplyOverrides would stop at it. Staff.json stays, so
    // that call must also accept a folder holding a JSON file with no picture of the same name.
    fs::remove(dir / "broken.png");

    // A hand-made sprite too big for a page names itself instead of failing somewhere in the packer.
    cairo_surface_t* big = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2100, 8);
    ASSERT_EQ(cairo_surface_write_to_png(big, (dir / "huge_banner.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(big);
    SpriteCatalog c2;
    AtlasBuilder b2(c2);
    // Reading the picture succeeds even though 2100 is over the 2048 page limit; the size is
    // refused only when packing.
    ASSERT_TRUE(b2.ApplyOverrides(dir.string(), err)) << err;
    b2.Render(1);
    EXPECT_FALSE(b2.Pack(err));
    EXPECT_NE(err.find("huge_banner"), std::string::npos) << err;
    fs::remove_all(dir);
}

// Every animation's frames must actually differ from one another, or the character would stand still.
TEST(AtlasArt, AnimationFramesDiffer) {
    SpriteCatalog c = BuildWithFixture();
    AtlasBuilder b(c);
    b.Render(8);
    std::map<std::string, std::vector<std::pair<int, const RenderedSprite*>>> anims;
    for (const auto& s : b.Sprites()) {
        const std::string& n = s.def->name;
        const size_t us = n.find_last_of('_');
        // Only sprites of a "frames" family end in a frame number; for a name ending in "_icon"
        // the stoi below would throw. "cloth_fwy_al_1_walk_2" splits at its last underscore into
        // the animation "cloth_fwy_al_1_walk" and frame 2.
        if (us == std::string::npos || s.def->family.find("frames") == std::string::npos) continue;
        anims[n.substr(0, us)].push_back({std::stoi(n.substr(us + 1)), &s});
    }
    // Guards against passing on nothing: if the family filter stopped matching, the loops below
    // would have no frames to compare.
    ASSERT_GT(anims.size(), 50u);
    std::string same;
    for (const auto& [anim, frames] : anims)
        for (size_t i = 0; i < frames.size(); ++i)
            for (size_t j = i + 1; j < frames.size(); ++j) {
                // All pairs are compared, not just neighbours, so four frames give six comparisons
                // and a picture that returns later in the cycle is found too.
                cairo_surface_t* a = frames[i].second->surface;
                cairo_surface_t* z = frames[j].second->surface;
                // The length comes from the first surface and is used for both, so the frames of
                // one animation must have the same size.
                const size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(a)) * cairo_image_surface_get_height(a);
                if (std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(z), bytes) == 0)
                    same += "  " + anim + ": frames " + std::to_string(frames[i].first) + " and " +
                            std::to_string(frames[j].first) + " are identical\n";
            }
    EXPECT_EQ(same, "");
}

// Characters must be drawn in solid colours: a transparent skin or hair (a palette colour read before it
// was set) leaves holes in the figure.
TEST(AtlasArt, CharacterColoursAreOpaque) {
    // Labels travel with the looks so that a failure says whose colour is wrong. The loops give 7
    // guests, 8 x 2 x 4 = 64 staff and 4 visitors, 75 looks in all, and nothing has to be rendered
    // for them.
    std::vector<std::pair<std::string, Look>> looks;
    for (const char* g : {"guest_student", "guest_office", "guest_grandpa", "guest_granny", "guest_girl", "guest_boy", "guest_x"})
        looks.push_back({g, CharacterArt::GuestLook(g)});
    for (int type = 0; type <= 7; ++type)
        for (int k = 1; k <= 2; ++k)
            for (const char* id : {"fwy_xm", "cs_lw", "a", "zz_top"})
                looks.push_back({std::string(id) + " type " + std::to_string(type), CharacterArt::StaffLook(id, type, k)});
    for (const char* v : {"caishen", "checker", "thief", "saleman"}) looks.push_back({v, CharacterArt::VisitorLook(v)});
    for (const auto& [who, l] : looks)
        for (const Color* c : {&l.skin, &l.hair, &l.top, &l.accent, &l.bottom, &l.shoes})
            EXPECT_EQ(c->a, 1.0) << who;
}
