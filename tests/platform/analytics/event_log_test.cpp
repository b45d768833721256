// The events.jsonl reporter: one JSON line per event in the profile folder, and the start-up seam's names.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/platform/Prefs.h"
#include "game/platform/analytics/AnalyticsSetup.h"
#include "game/platform/analytics/SDK_GA_EventLog.h"
#include "game/platform/analytics/SDK_GA_Manager.h"
#include "tests/data/TempProfile.h"

namespace game {
namespace {

std::vector<engine::Json> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<engine::Json> out;
    for (std::string line; std::getline(in, line);) out.push_back(engine::Json::parse(line));
    return out;
}

TEST(SdkGaEventLog, EveryEventIsOneJsonLineInTheProfileFolder) {
    lktest::TempProfile dir;
    auto opened = engine::Prefs::Open(dir.dir);
    ASSERT_TRUE(opened.prefs);
    engine::Prefs::SetCurrent(opened.prefs.get());
    engine::Clock::Fixed(engine::DateTime::FromCalendar(2025, 3, 5, 10, 4, 5));
    AnalyticsSetup::Install();
    SDK_GA_EventLog::ClearRecent();

    auto& ga = SDK_GA_Manager::Inst();
    ga.OnCustomEvent(Custom_Event::Buy_Decoration,
                     std::map<std::string, std::string>{{"装饰ID", SDK_GA_Manager::Pad(5, 3)}, {"店铺等级", "07"}});
    AnalyticsSetup::ReportEvent("SINGIN");
    AnalyticsSetup::ReportEvent("NoSuchEvent");  // not in the catalogue: nothing is sent
    ga.OnCustomEvent(Custom_Event::Open_Panel, std::map<std::string, std::string>{{"开启装饰界面", "\xff场景"}});

    auto path = SDK_GA_EventLog::FilePath();
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, std::filesystem::path(dir.dir) / "events.jsonl");
    auto lines = Lines(*path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["time"], "2025-03-05T10:04:05");
    EXPECT_EQ(lines[0]["event"], "Buy_Decoration");
    EXPECT_EQ(lines[0]["params"]["装饰ID"], "005");
    EXPECT_EQ(lines[1]["event"], "SINGIN");
    EXPECT_TRUE(lines[1]["params"].is_array() && lines[1]["params"].empty());
    EXPECT_EQ(lines[2]["event"], "Open_Panel");  // a broken text is kept readable, not dropped
    EXPECT_EQ(SDK_GA_EventLog::Recent(), (std::deque<std::string>{"Buy_Decoration", "SINGIN", "Open_Panel"}));

    // A store kept in memory has no folder: only the recent names are kept.
    auto memory = engine::Prefs::OpenInMemory();
    engine::Prefs::SetCurrent(memory.get());
    EXPECT_FALSE(SDK_GA_EventLog::FilePath());
    ga.OnCustomEvent(Custom_Event::Shop_Update);
    EXPECT_EQ(SDK_GA_EventLog::Recent().back(), "Shop_Update");
    EXPECT_EQ(Lines(*path).size(), 3u);
    engine::Prefs::SetCurrent(nullptr);
    engine::Clock::Reset();
}

}  // namespace
}  // namespace game
