// Word tables and the currency display form in both languages.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/LogCapture.h"
#include "game/data/DataTool.h"

using engine::LogCapture;
using engine::LogLevel;
using game::DataTool;
using game::Language;

namespace {

// Checks how DataTool shortens amounts for display, rounds numbers and turns table words into enum
// values. The formatting tests pass the language explicitly and ask for two decimals. A LogCapture
// runs beside most checks, because an unusual input is judged both by the value returned and by
// whether an error line was logged.
TEST(DataTool, FormatCurrencyInBothLanguages) {
    // Chinese units start at 10000 and English ones at 1000; smaller amounts stay plain. 12345
    // becomes 1.2345 and then 1.23, and 155000 becomes 15.5 with no trailing zero. Three digits
    // before the point leave room for one decimal only, so 123456 in English is 123.5K, not
    // 123.46K.
    struct Case {
        Language language;
        std::int64_t num;
        const char* text;
    } cases[] = {
        {Language::Chinese, 5000, "5000"},
        {Language::Chinese, 9999, "9999"},
        {Language::Chinese, 12345, "1.23万"},
        {Language::Chinese, 155000, "15.5万"},
        {Language::Chinese, 123456789, "1.23亿"},
        {Language::Chinese, 99999999, "1亿"},  // the float conversion rounds it up to 100000000
        {Language::Chinese, -500, "-500"},
        {Language::Chinese, 0, "0"},
        {Language::Chinese, 12345678901, "123.5亿"},
        {Language::Chinese, 10050, "1.01万"},  // 1.005 in single precision still rounds its half up
        {Language::English, 999, "999"},
        {Language::English, 1500, "1.5K"},
        {Language::English, 123456, "123.5K"},
        {Language::English, 1000000, "1M"},
        {Language::English, 12345678, "12.35M"},
        {Language::English, 1005, "1.01K"},
        {Language::English, 1035, "1.04K"},
        {Language::English, std::numeric_limits<std::int64_t>::max(), "9.22ab"},
        {Language::English, -12345, "-12345"},  // negatives are never divided, and keep every digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        LogCapture log;
        EXPECT_EQ(DataTool::FormatCurrency(c.num, 2, c.language), c.text);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
}

TEST(DataTool, AmountsPastTheLargestUnitArePlainDigitsWithAnError) {
    LogCapture log;
    // This is 10000 times the last Chinese unit, where a further unit would be needed. The amount
    // is still shown in full, so the error does not cost the player any digits.
    EXPECT_EQ(DataTool::FormatCurrency(1000000000000LL, 2, Language::Chinese), "1000000000000");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "超出单位表中的最大单位"));
    // Just below 10^12 the float conversion already rounds up past the last unit.
    log.Clear();
    // The digits come from the whole number, so the rounding that triggers the error does not show
    // in the text.
    EXPECT_EQ(DataTool::FormatCurrency(999999999999LL, 2, Language::Chinese), "999999999999");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(DataTool, RoundSendsHalvesUp) {
    EXPECT_FLOAT_EQ(DataTool::Round(1.235f, 1), 1.2f);
    EXPECT_FLOAT_EQ(DataTool::Round(2.5f, 0), 3.0f);
    // Up means towards positive infinity, not away from zero, so -2.5 gives -2 and not -3.
    EXPECT_FLOAT_EQ(DataTool::Round(-2.5f, 0), -2.0f);
    EXPECT_FLOAT_EQ(DataTool::Round(123.456f, 1), 123.5f);
    // Single-precision steps: 1.005f is a hair below 1.005, but 100 * 1.005f is exactly 100.5 as a float.
    EXPECT_EQ(DataTool::Round(1.005f, 2), 1.01f);
    // 1.135 times 100 is 113.5, a half that goes up to 114. The comparison is exact here, where
    // EXPECT_FLOAT_EQ would allow a small difference.
    EXPECT_EQ(DataTool::Round(1.135f, 2), 1.14f);
}

TEST(DataTool, WordTablesAndTheirDefaults) {
    using game::Currency;
    using game::DecorationFunc;
    using game::Room;
    LogCapture log;
    // Chinese and English words go through the same calls, with no language argument.
    EXPECT_EQ(DataTool::StringToCurrency("粮票"), Currency::Money);
    EXPECT_EQ(DataTool::StringToRoom("lobby"), Room::HouseIn);
    EXPECT_EQ(DataTool::StringToRoom("Kitchen"), Room::kitchen);
    EXPECT_EQ(DataTool::StringToDecorationFunc("增加打扫速度"), DecorationFunc::UpCleaningSpeed);
    EXPECT_EQ(DataTool::StringToDecorationFunc("Increase the waiting time"), DecorationFunc::UpWaitTime);
    EXPECT_EQ(DataTool::StringToDish("Staple"), game::FoodType::StapleFood);
    EXPECT_EQ(DataTool::StringToDishSystem("Sicuhan Cuisine"), game::DishSystem::ChuanCai);
    EXPECT_EQ(DataTool::StringToDishSystem("Fujian Cantonese Cuisine"), game::DishSystem::MinYueCai);
    EXPECT_EQ(DataTool::StringToTaskType("美食评分"), game::TaskType::DishScore);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // Unknown words: the default, with an error line where the table says so.
    EXPECT_EQ(DataTool::StringToRoom("Backyard"), Room::OutDoor);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "未知类型---Backyard"));
    EXPECT_EQ(DataTool::StringToDecorationFunc(""), DecorationFunc::DownMealTime);
    EXPECT_EQ(DataTool::StringToCurrency("coin"), Currency::Coin);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "未知类型---coin"));
    EXPECT_EQ(DataTool::StringToTaskType("nope"), game::TaskType::DecorationScore);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nope"));
    // The count runs over the whole test: the four unknown words above account for four error
    // lines. It is still 4 after the two dish lookups below, which shows that those stay silent.
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
    EXPECT_EQ(DataTool::StringToDish("dish"), game::FoodType::Dish);  // case matters, and no log line
    EXPECT_EQ(DataTool::StringToDishSystem(" 川菜"), game::DishSystem::ChuanCai);
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
    // The name comes back as "kitchen", while the word read above was "Kitchen", so do not assume
    // that one function undoes the other.
    EXPECT_EQ(game::RoomName(Room::kitchen), "kitchen");
}

}  // namespace
