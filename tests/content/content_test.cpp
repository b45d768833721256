// Checks the baked record sets: ids, keys and rows the code depends on, sprite names the art draws, both languages alike.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Checks the baked tables as plain JSON, without running game code. Data loads these tables in
// both languages, and the language table, once per process and notes what is missing; the fixture
// then fails and skips each test if anything is. One test shows that the languages agree outside
// their text fields, which lets several later ones read just the Chinese rows. The rest check ids
// that point from one table to another, names built from ids, and value ranges.
const std::vector<std::string> kTables = {"Restaurant", "Dish",   "DecorationPart", "Decoration",
                                          "Staff",      "Cloth",  "Guest",          "Task",
                                          "OnlineAward", "PayAward", "SignIn",      "Crop"};

// Fields that hold translated text; every other field must be the same in both languages.
const std::map<std::string, std::set<std::string>> kTextFields = {
    {"Restaurant", {"name"}},
    {"Dish", {"name", "describe", "foodTypeStr", "dishSystemStr"}},
    {"DecorationPart", {"part"}},
    {"Decoration", {"name", "unlockDescribe", "part", "describe", "decorationFuncStr"}},
    {"Staff", {"name", "describe", "type", "duty", "funcStr"}},
    {"Guest", {"name"}},
    {"Task", {"describe"}},
    {"PayAward", {"show"}},
    {"Crop", {"seedName"}},
};

// A missing file gives null and malformed JSON gives a discarded value, because exceptions are
// turned off. Neither is an array, so Data reports both as missing.
json Load(const fs::path& path) {
  std::ifstream in(path);
  if (!in) return json();
  return json::parse(in, nullptr, false);
}

// The loaded tables by name, one map per language, with the paths of those that were absent,
// malformed, empty or not an array.
struct Baked {
  std::map<std::string, json> ch, en;
  json language;
  std::vector<std::string> missing;
};

const Baked& Data() {
  // A local static is built on first use and then shared, so the files are read once. The pointers
  // that Both and Find return stay valid because it is const and lives until the program ends.
  static const Baked baked = [] {
    Baked b;
    const fs::path root = fs::path(LK_RES_DIR) / "Data";
    for (const auto& t : kTables) {
      // Pairs each language folder with the map it fills, so both go through the same loading and
      // checking.
      for (auto [lang, map] : {std::pair{"CH", &b.ch}, std::pair{"EN", &b.en}}) {
        const fs::path p = root / lang / (t + ".json");
        (*map)[t] = Load(p);
        if (!(*map)[t].is_array() || (*map)[t].empty()) b.missing.push_back(p.string());
      }
    }
    b.language = Load(root / "Language.json");
    if (!b.language.is_array() || b.language.empty()) b.missing.push_back((root / "Language.json").string());
    return b;
  }();
  return baked;
}

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Lists all missing files at once. The skip after it keeps the test body from indexing absent
    // rows; the test still counts as failed because of the failures added here.
    for (const auto& m : Data().missing) ADD_FAILURE() << "record set missing or empty: " << m << " (run the bake step)";
    if (!Data().missing.empty()) GTEST_SKIP();
  }
  static const json& Ch(const std::string& t) { return Data().ch.at(t); }
  static const json& En(const std::string& t) { return Data().en.at(t); }
  // Returns pointers so that the tables are not copied.
  static const std::vector<const json*> Both(const std::string& t) { return {&Ch(t), &En(t)}; }
};

// Repeated values collapse in the set, so a size below the row count reveals duplicates. A row
// without the field throws.
std::set<std::string> Ids(const json& rows, const char* field) {
  std::set<std::string> out;
  for (const auto& r : rows) out.insert(r.at(field).get<std::string>());
  return out;
}

// Returns the first matching row, or null when there is none.
const json* Find(const json& rows, const char* field, const std::string& value) {
  for (const auto& r : rows)
    if (r.at(field) == value) return &r;
  return nullptr;
}

TEST_F(ContentTest, BothLanguagesHoldTheSameIdsAndNumbers) {
  for (const auto& t : kTables) {
    const json& ch = Ch(t);
    const json& en = En(t);
    // Must stop on a mismatch, since the loop uses one index for both tables.
    ASSERT_EQ(ch.size(), en.size()) << t << ": row counts differ";
    const auto it = kTextFields.find(t);
    for (size_t i = 0; i < ch.size(); ++i) {
      // Works on copies, because the text fields are erased before the comparison.
      json a = ch[i], b = en[i];
      // Cloth, OnlineAward and SignIn have no entry in kTextFields, so their rows must match in
      // full.
      if (it != kTextFields.end())
        for (const auto& f : it->second) {
          EXPECT_TRUE(a.contains(f)) << t << " row " << i << " lacks " << f;
          // Erasing an absent key is silent, so presence is checked first. value() gives null for
          // an absent field, so this also rejects an English text stored as null.
          EXPECT_FALSE(b.value(f, json()).is_null()) << t << " row " << i << " lacks " << f;
          a.erase(f);
          b.erase(f);
        }
      // Rows are compared by position, so the order of rows must match too.
      EXPECT_EQ(a, b) << t << " row " << i << " differs between Chinese and English";
    }
  }
}

TEST_F(ContentTest, EnumerationWordsWereRecognised) {
  // Unknown words fall back silently for dish kinds and cuisines, so compare the shown texts with the table words.
  const std::vector<std::vector<std::string>> cuisine = {
      {"川菜", "徽菜", "江浙菜", "酒水", "鲁菜", "闽粤菜", "湘菜", "主食"},
      {"Sicuhan Cuisine", "Anhui Cuisine", "Jiangsu and Zhejiang Cuisine", "Beverage", "Shandong Cuisine",
       "Fujian Cantonese Cuisine", "Hunan Cuisine", "Staple"}};
  // The first index is the language and the second the number stored in the row: foodType 1 must
  // show 酒水 in Chinese and Beverage in English.
  const std::vector<std::vector<std::string>> kind = {{"菜品", "酒水", "主食"}, {"Dish", "Beverage", "Staple"}};
  // One list serves both decorationFunc of decorations and func of staff, so the two fields must
  // share their numbering.
  const std::vector<std::vector<std::string>> func = {
      {"减少用餐时间", "增加离线收益", "增加结账速度", "增加来客速率", "增加排队等待时间", "减少菜品制作时间",
       "增加洗碗速度", "服务速度提高", "增加打扫速度"},
      {"Reduce meal times", "Increase offline revenue", "Increase checkout speed", "Increase visitor rate",
       "Increase the waiting time", "Reduce production time", "Increase the speed of dishwashing",
       "Increased speed of service", "Increase cleaning speed"}};
  for (int lang = 0; lang < 2; ++lang) {
    const auto& dishes = lang == 0 ? Ch("Dish") : En("Dish");
    std::map<int, int> per_cuisine;
    for (const auto& d : dishes) {
      const int sys = d.at("dishSystem");
      // Stops on a bad value because it is used as an index into eight words.
      ASSERT_TRUE(sys >= 0 && sys < 8) << d.at("id");
      EXPECT_EQ(d.at("dishSystemStr"), cuisine[lang][sys]) << d.at("id");
      const int k = d.at("foodType");
      EXPECT_EQ(d.at("foodTypeStr"), kind[lang][k]) << d.at("id");
      EXPECT_TRUE(d.at("unlockCurrency") == 0 || d.at("unlockCurrency") == 1);
      ++per_cuisine[sys];
    }
    // Indexing the map gives 0 for a cuisine without dishes, so an absent one fails here as well.
    for (int c = 0; c < 8; ++c) EXPECT_GE(per_cuisine[c], 4) << "cuisine " << c;
    for (const auto& d : lang == 0 ? Ch("Decoration") : En("Decoration")) {
      EXPECT_EQ(d.at("decorationFuncStr"), func[lang][d.at("decorationFunc").get<int>()]) << d.at("id");
      EXPECT_TRUE(d.at("room").get<int>() >= 0 && d.at("room").get<int>() <= 2);
    }
    for (const auto& s : lang == 0 ? Ch("Staff") : En("Staff"))
      EXPECT_EQ(s.at("funcStr"), func[lang][s.at("func").get<int>()]) << s.at("id");
  }
}

TEST_F(ContentTest, IdsAndRowsTheCodeDependsOn) {
  for (const json* dishes : Both("Dish")) {
    const auto ids = Ids(*dishes, "id");
    EXPECT_GE(dishes->size(), 48u);
    EXPECT_EQ(ids.size(), dishes->size()) << "dish ids repeat";
    // Becomes true when a starting dish has dishSystem 3 or 7, which are Beverage and Staple in
    // the word lists of the test above.
    bool fallback = false;
    for (const char* id : {"my_yscx", "x_zjd", "zs_mf", "zs_mt", "js_kl", "js_tgy", "jz_xhcy", "my_se", "c_myss",
                           "jz_njky"}) {
      const json* d = Find(*dishes, "id", id);
      // Stops here on a missing dish, as the next line reads through the pointer.
      ASSERT_NE(d, nullptr) << "starting dish " << id;
      fallback |= d->at("dishSystem") == 3 || d->at("dishSystem") == 7;
    }
    EXPECT_TRUE(fallback) << "no starting drink or staple for large orders";
    EXPECT_TRUE(ids.count("my_dzxlp"));
    for (const auto& d : *dishes) {
      EXPECT_EQ(d.at("scores").size(), 5u);
      EXPECT_EQ(d.at("soldPrice").size(), 5u);
      EXPECT_EQ(d.at("upgradePrice").size(), 5u);
    }
  }
  for (const json* staff : Both("Staff")) {
    const json* god = Find(*staff, "id", "fwy_cs");
    ASSERT_NE(god, nullptr);
    EXPECT_EQ(god->at("getType"), 2);
    std::set<int> types, gets;
    for (const auto& s : *staff) {
      types.insert(s.at("typeIcon").get<int>());
      gets.insert(s.at("getType").get<int>());
      EXPECT_FALSE(s.at("moyuAwards").empty()) << s.at("id");
      for (const auto& a : s.at("moyuAwards")) {
        // The rate must lie strictly between 0 and 1, so an award is neither impossible nor
        // certain.
        EXPECT_GT(a.at("rate").get<double>(), 0.0) << s.at("id");
        EXPECT_LT(a.at("rate").get<double>(), 1.0) << s.at("id");
      }
    }
    EXPECT_GE(staff->size(), 14u);
    EXPECT_EQ(*types.begin(), 0);
    // Distinct values that start at 0 have no gap exactly when the largest is their count minus
    // one: {0, 1, 3} has three values but ends in 3, so it fails.
    EXPECT_EQ(*types.rbegin(), static_cast<int>(types.size()) - 1) << "typeIcon must run 0..n-1";
    EXPECT_EQ(gets, (std::set<int>{0, 1, 2, 3}));
  }
  for (const json* rows : Both("Restaurant")) {
    EXPECT_GE(rows->size(), 20u);
    EXPECT_EQ(rows->size() % 5, 0u) << "levels come in tiers of five";
    // Adding a crop means lengthening seedRate in each restaurant row.
    for (const auto& r : *rows) EXPECT_EQ(r.at("seedRate").size(), Ch("Crop").size()) << "one chance per crop";
    // Starts at the second row to compare with the one before; a score may stay the same from
    // level to level but not drop.
    for (size_t i = 1; i < rows->size(); ++i)
      for (const char* f : {"facilityScore", "serveScore", "foodScore"})
        EXPECT_GE((*rows)[i].at(f).get<int>(), (*rows)[i - 1].at(f).get<int>()) << f << " row " << i;
  }
  EXPECT_GE(Ch("Guest").size(), 2u);
  // The id must equal the row's position, so inserting or reordering crops breaks this. The pay
  // awards below follow the same rule with type.
  for (size_t i = 0; i < Ch("Crop").size(); ++i) EXPECT_EQ(Ch("Crop")[i].at("id"), static_cast<int>(i));
  ASSERT_GE(Ch("PayAward").size(), 14u);
  for (size_t i = 0; i < Ch("PayAward").size(); ++i) {
    EXPECT_EQ(Ch("PayAward")[i].at("type"), static_cast<int>(i));
    if (Ch("PayAward")[i].at("getTime").get<int>() > 0) {
      EXPECT_GT(i, 5u) << "timed packs go after pack 5";
    }
  }
  EXPECT_FALSE(Ch("PayAward")[4].at("payStr").get<std::string>().empty()) << "fallback pack needs a price";
  EXPECT_GE(Ch("OnlineAward").size(), 6u);
}

TEST_F(ContentTest, SignInRewardsAreWholeRoundsOfKnownThings) {
  const auto outfits = Ids(Ch("Cloth"), "id");
  const auto staff = Ids(Ch("Staff"), "id");
  const json& rows = Ch("SignIn");
  // Two rounds of seven are the minimum, because staff rewards must come before the last round:
  // with 14 rows they may sit in rows 0 to 6.
  ASSERT_GE(rows.size(), 14u);
  EXPECT_EQ(rows.size() % 7, 0u);
  std::set<std::string> kinds;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string type = rows[i].at("type");
    // Tried in order: the two currency words, then the cloth prefix, then staff. A misspelt
    // currency therefore ends up as an unknown staff id and fails.
    if (type == "硬币" || type == "粮票") {
      kinds.insert(type);
      EXPECT_GT(rows[i].at("num").get<int>(), 0);
    } else if (type.rfind("cloth", 0) == 0) {
      kinds.insert("cloth");
      EXPECT_TRUE(outfits.count(type)) << type;
    } else {
      kinds.insert("staff");
      EXPECT_TRUE(staff.count(type)) << type;
      // The last round repeats for ever; a staff reward there would put the member back to level 0 each time.
      EXPECT_LT(i, rows.size() - 7) << type << " sits in the repeating last round";
    }
  }
  // Requires at least one reward of each kind, and so shows that all three branches were tested.
  EXPECT_EQ(kinds, (std::set<std::string>{"硬币", "粮票", "cloth", "staff"}));
}

TEST_F(ContentTest, DecorationSlotsCoverEveryRoomOrnament) {
  // room number -> slot types the rooms map, and the family each draws.
  std::map<int, std::map<int, std::string>> families = {
      {1, {{0, "wall"}, {1, "floor"}, {2, "window"}, {3, "barCounter"}, {4, "takeMeal"}, {11, "doorMat"},
           {12, "slogan1"}, {13, "slogan2"}, {14, "poster1"}, {15, "poster2"}, {16, "banner"}, {17, "winCabinet"},
           {18, "fan"}, {27, "pingfeng"}}},
      {2, {{0, "floor"}, {1, "wall"}, {2, "cookBench"}, {3, "cuttingTable"}, {4, "dishWasher"}, {5, "cookTable"},
           {6, "freezer"}}},
      {0, {{0, "door"}, {1, "window"}, {2, "wall"}, {3, "signBoard"}, {4, "tableWait"}, {5, "tableWait"}}}};
  // Runs of table slots share a family. With these six and the eight below, the hall has slots 0
  // to 27 without a gap.
  for (int t = 5; t <= 10; ++t) families[1][t] = "tableCommon";
  for (int t = 19; t <= 26; ++t) families[1][t] = "tableInterval";
  const std::map<int, std::string> room_name = {{0, "out"}, {1, "hall"}, {2, "kitchen"}};

  for (int lang = 0; lang < 2; ++lang) {
    const json& parts = lang == 0 ? Ch("DecorationPart") : En("DecorationPart");
    const json& decos = lang == 0 ? Ch("Decoration") : En("Decoration");
    std::map<std::string, const json*> by_id;
    // A repeated id overwrites the earlier entry, which leaves the map smaller than the table and
    // fails the check below.
    for (const auto& d : decos) by_id[d.at("id")] = &d;
    EXPECT_EQ(by_id.size(), decos.size()) << "decoration ids repeat";
    std::set<std::pair<int, int>> seen;
    std::set<std::pair<int, std::string>> part_names;
    int free_tables = 0;
    for (const auto& p : parts) {
      const int room = p.at("room"), type = p.at("type");
      // insert reports false when the pair is already there, which marks a slot described twice.
      EXPECT_TRUE(seen.insert({room, type}).second) << "slot " << room << "/" << type << " twice";
      // Names are compared in lower case, so two parts of a room that differ only in case count as
      // the same.
      std::string lower = p.at("part");
      std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
      EXPECT_TRUE(part_names.insert({room, lower}).second) << "part " << lower << " twice: saved keys would collide";
      // Checked first, because indexing families with an unknown slot would add an empty family.
      ASSERT_TRUE(families[room].count(type)) << "no ornament shows slot " << room << "/" << type;
      const std::string family = families[room][type];
      // True for tableWait, tableCommon and tableInterval; their icon names carry no "_icon"
      // ending.
      const bool table = family.rfind("table", 0) == 0;
      std::vector<std::string> chain;
      // Empty entries are skipped, so chain holds the real decorations in upgrade order.
      for (const auto& id : p.at("decorationes"))
        if (!id.get<std::string>().empty()) chain.push_back(id);
      EXPECT_GE(chain.size(), 3u);
      EXPECT_LE(chain.size(), 10u);
      for (size_t n = 0; n < chain.size(); ++n) {
        ASSERT_TRUE(by_id.count(chain[n])) << chain[n];
        const json& d = *by_id[chain[n]];
        // Built from room, family and step, counted from 1: the first hall window is
        // "hall_window_1_icon", the first step of hall slot 5 is "hall_tableCommon_1".
        const std::string icon = room_name.at(room) + "_" + family + "_" + std::to_string(n + 1) + (table ? "" : "_icon");
        EXPECT_EQ(d.at("icon"), icon) << chain[n];
        // The first step is unlocked by "0" and each later one by the id before it, so inserting a
        // step means changing the unlock of the next.
        EXPECT_EQ(d.at("unlock"), n == 0 ? std::string("0") : chain[n - 1]) << chain[n];
        EXPECT_EQ(d.at("room"), room) << chain[n];
        std::string dpart = d.at("part");
        std::transform(dpart.begin(), dpart.end(), dpart.begin(), ::tolower);
        EXPECT_EQ(dpart, lower) << chain[n];
        // Counts table chains whose first step costs nothing. The waiting tables outside are left
        // out, as they are not for dining.
        if (table && family != "tableWait" && n == 0 && d.at("price") == 0) ++free_tables;
      }
    }
    // The other direction: the loop above showed that each part has an ornament, this one that
    // each ornament slot has a part.
    for (const auto& [room, types] : families)
      for (const auto& [type, family] : types) EXPECT_TRUE(seen.count({room, type})) << room << "/" << type;
    EXPECT_GE(free_tables, 1) << "a dining table must be free at the first launch";
  }
}

TEST_F(ContentTest, SpriteAndTemplateNamesFollowTheArtNaming) {
  const auto outfits = Ids(Ch("Cloth"), "id");
  for (const auto& s : Ch("Staff")) {
    const std::string id = s.at("id");
    // regex_match must cover the whole id, so capitals, spaces and hyphens fail.
    EXPECT_TRUE(std::regex_match(id, std::regex("[a-z0-9_]+"))) << id;
    // Icon and outfit names are derived from the staff id, so renaming a member means renaming
    // these too.
    EXPECT_EQ(s.at("icon"), "portrait_" + id);
    EXPECT_EQ(s.at("defaultCloth"), "cloth_" + id + "_1");
    EXPECT_TRUE(outfits.count(s.at("defaultCloth")));
    // The second outfit is optional and empty when there is none; a given one must end in _2 and
    // exist in the outfit table.
    const std::string second = s.at("cloth");
    if (!second.empty()) {
      EXPECT_EQ(second, "cloth_" + id + "_2");
      EXPECT_TRUE(outfits.count(second)) << second;
    }
  }
  for (const auto& c : Ch("Cloth")) {
    // Ties an outfit to its owner: for staffId fwy_cs, only cloth_fwy_cs_1 and cloth_fwy_cs_2
    // pass.
    EXPECT_TRUE(std::regex_match(c.at("id").get<std::string>(),
                                 std::regex("cloth_" + c.at("staffId").get<std::string>() + "_[12]")));
    EXPECT_EQ(c.at("icon"), c.at("id").get<std::string>() + "_icon");
  }
  for (const auto& g : Ch("Guest")) {
    EXPECT_TRUE(std::regex_match(g.at("res").get<std::string>(), std::regex("guest_[a-z]+"))) << g.at("res");
    // Stops unless there are exactly two numbers, which the next line reads as lowest and highest;
    // they may be equal.
    ASSERT_EQ(g.at("orderNum").size(), 2u);
    EXPECT_LE(g.at("orderNum")[0].get<int>(), g.at("orderNum")[1].get<int>());
  }
  // Icons count from 1 while rows count from 0, so row 0 needs restaurant_1.
  for (size_t i = 0; i < Ch("Restaurant").size(); ++i)
    EXPECT_EQ(Ch("Restaurant")[i].at("icon"), "restaurant_" + std::to_string(i + 1));
}

TEST_F(ContentTest, TaskTargetsCanBeMet) {
  const auto decos = Ids(Ch("Decoration"), "id");
  std::map<std::string, int> staff_get;
  for (const auto& s : Ch("Staff")) staff_get[s.at("id")] = s.at("getType");
  std::set<int> kinds;
  EXPECT_GE(Ch("Task").size(), 60u);
  for (const auto& t : Ch("Task")) {
    const int type = t.at("type");
    kinds.insert(type);
    // What the target holds depends on the type: a decoration id for 0, a staff id for 1, and
    // digits for the others.
    const std::string target = t.at("target");
    if (type == 0) {
      EXPECT_TRUE(decos.count(target)) << target;
    } else if (type == 1) {
      // Stops on an unknown member, since indexing would insert 0 and the next check would pass
      // wrongly.
      ASSERT_TRUE(staff_get.count(target)) << target;
      EXPECT_EQ(staff_get[target], 0) << target << " cannot be hired from the staff screen";
    } else {
      EXPECT_TRUE(std::regex_match(target, std::regex("[0-9]+"))) << "task " << t.at("id") << ": " << target;
    }
    // The target is compared with the number of restaurant rows, so removing levels can put such a
    // task out of reach.
    if (type == 7) {
      EXPECT_LE(std::stoi(target), static_cast<int>(Ch("Restaurant").size()));
    }
  }
  EXPECT_EQ(kinds.size(), 12u) << "every task kind is used";
}

TEST_F(ContentTest, LanguageTableHasEveryKeyWithItsPlaceholders) {
  std::map<std::string, std::pair<std::string, std::string>> keys;
  for (const auto& r : Data().language) {
    const std::string key = r.at("key");
    // emplace keeps the first entry and reports false for a repeated key.
    EXPECT_TRUE(keys.emplace(key, std::pair{r.at("sChinese").get<std::string>(), r.at("sEnglish").get<std::string>()})
                    .second)
        << "key " << key << " twice";
  }
  // The number beside each key is how many placeholders its text must have: ts_gm with 2 needs {0}
  // and {1}.
  const std::map<std::string, int> code_keys = {
      {"kcwa", 0},  {"gg_sb", 0}, {"zxjl_sj", 1}, {"day", 1},   {"ts_gm", 2},      {"lpbgl", 0}, {"ybbgl", 0},
      {"sr_ts", 0}, {"h", 0},     {"sd_sxsj", 1}, {"qdhq", 0},  {"yg_sj", 0},      {"yg_zp", 0}, {"js", 0},
      {"rw_wc", 0}, {"rw_dc", 0}, {"rubbishTip", 0}, {"szzq", 1}, {"jiazhi", 1}, {"jbbg", 0}, {"dpdjts", 0},
      {"dpdjts1", 0}};
  const std::regex placeholder("\\{(\\d+)\\}");
  // Collects the distinct numbers in braces, so order and repeats do not matter: "{1} of {0}" and
  // "{0} {1} {0}" both give 0 and 1.
  auto holes = [&](const std::string& s) {
    std::set<int> out;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder); it != std::sregex_iterator(); ++it)
      out.insert(std::stoi((*it)[1]));
    return out;
  };
  for (const auto& [key, n] : code_keys) {
    ASSERT_TRUE(keys.count(key)) << key;
    std::set<int> want;
    // The wanted set is exactly 0 to n-1, so an extra placeholder fails as well as a missing one.
    for (int i = 0; i < n; ++i) want.insert(i);
    EXPECT_EQ(holes(keys[key].first), want) << key << " (Chinese)";
    EXPECT_EQ(holes(keys[key].second), want) << key << " (English)";
  }
  // Covers the keys not listed above too: both texts must be filled in and use the same
  // placeholders, though a translation may reorder them.
  for (const auto& [key, texts] : keys) {
    EXPECT_FALSE(texts.first.empty()) << key;
    EXPECT_FALSE(texts.second.empty()) << key;
    EXPECT_EQ(holes(texts.first), holes(texts.second)) << key;
  }
}

}  // namespace
