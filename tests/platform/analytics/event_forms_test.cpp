// Every analytics event the game writes to events.jsonl has its own form: the list form with no parameters,
// or the map form with exactly its keys and zero-padded numbers. Played through the game's own screens by
// the QA scripts, which between them raise every event of the catalogue.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/platform/analytics/Custom_Event.h"
#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(LK_SOURCE_DIR) / "tests/scripts";

// A parameter: its key and the fewest digits of its number (0: any text).
struct Param {
    const char* key;
    int digits;
};
struct Form {
    const char* event;
    bool list;  // no parameters: the list form
    std::vector<Param> params;
};

const std::vector<Form> kForms = {
    {"GUIDE", false, {{"引导索引", 2}}},
    {"SINGIN", true, {}},
    {"Table_Acount", false, {{"收益", 2}}},
    {"Table_Acount_Click", false, {{"收益", 2}}},
    {"Buy_Decoration", false, {{"装饰ID", 3}, {"店铺等级", 2}}},
    {"Buy_Dish", false, {{"菜谱id", 3}}},
    {"Staff_Unlock", false, {{"员工id", 2}, {"店铺等级", 2}}},
    {"Staff_Upgrade", false, {{"员工id", 2}, {"店铺等级", 2}}},
    {"Upgrade_Dish", false, {{"菜品id", 3}, {"店铺等级", 2}}},
    {"Shop_Update", true, {}},
    {"Shop_Update_Ad", true, {}},
    {"Online", false, {{"挡位", 1}}},
    {"Online_Double", false, {{"挡位", 1}}},
    {"CurrencyMall_Buy", false, {{"商品编号", 1}}},
    {"CurrencyMall_Get", true, {}},
    {"OffLine", true, {}},
    {"OffLine_Double", true, {}},
    {"Moyu", false, {{"员工id", 2}, {"奖励类型", 1}, {"奖励数量", 4}}},
    {"Upgrade_Restaurant", false, {{"店铺等级", 2}}},
    {"Task", false, {{"任务id", 3}}},
    {"Open_Panel", false, {}},  // one entry: the screen and where it was opened from (below)
};

bool Digits(const std::string& s, int atLeast) {
    if (static_cast<int>(s.size()) < atLeast || s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// What is wrong with one line of events.jsonl; empty when it has its event's form.
std::string Check(const engine::Json& line) {
    std::string name = line.value("event", std::string());
    const Form* form = nullptr;
    for (const Form& f : kForms)
        if (name == f.event) form = &f;
    if (!form) return "not an event of the catalogue";
    const engine::Json& params = line["params"];
    if (form->list) return params.is_array() && params.empty() ? "" : "wants the empty list form";
    if (!params.is_object()) return "wants the map form";
    if (name == "Open_Panel") {
        static const std::set<std::string> screens = {"点击任务icon", "点击在线奖励icon", "开启菜品商店界面", "开启装饰界面",
                                                      "点击店铺等级", "开启菜品界面",     "开启员工界面",     "点击货币商店"};
        static const std::set<std::string> from = {"icon", "任务", "场景"};
        if (params.size() != 1) return "wants one entry";
        auto it = params.begin();
        if (!screens.count(it.key()) || !it->is_string() || !from.count(it->get<std::string>())) return "unknown entry";
        return "";
    }
    if (params.size() != form->params.size()) return "wants " + std::to_string(form->params.size()) + " parameters";
    for (const Param& p : form->params) {
        auto it = params.find(p.key);
        if (it == params.end() || !it->is_string()) return std::string("lacks ") + p.key;
        if (p.digits && !Digits(it->get<std::string>(), p.digits))
            return std::string(p.key) + " wants at least " + std::to_string(p.digits) + " digits";
    }
    return "";
}

TEST(AnalyticsEventForms, EveryEventWrittenHasItsForm) {
    ASSERT_EQ(kForms.size(), static_cast<size_t>(game::Custom_Event::Open_Panel) + 1);
    for (const Form& f : kForms) ASSERT_EQ(game::CustomEventName(static_cast<game::Custom_Event>(&f - kForms.data())), f.event);

    struct Run {
        const char* script;
        const char* clock;
        const char* settings;
    } runs[] = {
        {"level_shop/shop_buy.qa", "2025-03-05T10:00:00", "gates_off.json"},
        {"level_shop/shortage_ad.qa", "2025-03-05T10:00:00", "gates_off.json"},
        {"level_shop/level_up.qa", "2025-03-05T10:00:00", "gates_off.json"},
        {"staff_decorations/staff.qa", "2025-03-05T10:00:00", "gates_off.json"},
        {"staff_decorations/decorations.qa", "2025-03-05T10:00:00", "gates_off.json"},
        {"rewards/mall_packs.qa", "2025-03-05T10:00:00", "all_ad.json"},
        {"rewards/online_award.qa", "2025-03-05T23:40:00", "gates_off.json"},
        {"home_offline.qa", "2025-03-05T10:00:00", "gates_off.json"},
        {"home_tasks.qa", "2025-03-05T10:00:00", "gates_off.json"},
        {"staff_visitors.qa", "2025-03-05T10:00:00", "gates_off.json"},
        {"guide_first_start.qa", "2025-03-05T10:00:00", "gates_off.json"},
        {"platform/cashier_bills.qa", "2025-03-05T10:00:00", "gates_off.json"},
    };
    std::map<std::string, int> seen;
    for (const Run& r : runs) {
        SCOPED_TRACE(r.script);
        lktest::TempProfile profile;
        lktest::AppResult app = lktest::RunScript(kScripts / r.script, profile.dir,
                                                  {.clock = r.clock, .settings = r.settings, .seed = 1});
        // The scripts' own checks are their tests' business (some wait on an ad's answer in real time); here
        // only the events they wrote count, and the catalogue check below sees one that a run did not reach.
        if (app.code != 0) std::printf("%s ended with %d\n", r.script, app.code);
        std::ifstream in(std::filesystem::path(profile.dir) / "events.jsonl");
        ASSERT_TRUE(in) << "no events.jsonl";
        for (std::string text; std::getline(in, text);) {
            engine::Json line = engine::Json::parse(text);
            EXPECT_EQ(Check(line), "") << text;
            ++seen[line.value("event", std::string())];
        }
    }
    // Between them the runs raise every event of the catalogue, so every form above was checked.
    for (const Form& f : kForms) EXPECT_GT(seen[f.event], 0) << f.event << " was not raised";
}

}  // namespace
