// Resident ID numbers, real names, ages and the minors' entry hours.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/platform/verify/AgeTool.h"
#include "game/platform/verify/TestIdentities.h"
#include "game/platform/verify/VerifuIDNumber.h"

namespace game {
namespace {

using engine::DateTime;

struct ClockAt {
    explicit ClockAt(DateTime now) { engine::Clock::Fixed(now); }
    ~ClockAt() { engine::Clock::Reset(); }
};

TEST(VerifuIDNumber, ValidatesBothLengths) {
    struct Case { const char* id; bool valid; };
    const Case cases[] = {
        {"110101199003070011", true},
        {"11010119900307002X", true},
        {"11010119900307002x", true},   // a lower-case x is the same check character
        {"110101199003070012", false},  // check character 1 expected, 2 given
        {"110101199003070020", false},  // X expected
        {"110101199002300014", false},  // February 30 matches the pattern but is no day
        {"110101200002290018", true},   // 2000 was a leap year
        {"110101190002290011", false},  // 1900 was not
        {"96010119900307001X", false},  // right check character, no province 96
        {"110101179903070019", false},  // the pattern starts at 1800
        {"11010119900307001", false},   // 17 characters
        {"1101011990030700111", false},
        {"11010119900307001A", false},
        {"110101900307001", true},      // the short form: yyMMdd in the 1900s
        {"110101901307001", false},     // month 13
        {"990101900307001", false},     // no province 99
        {"11010190030700A", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(VerifuIDNumber::isValidIdNo(c.id), c.valid);
    }
    EXPECT_EQ(VerifuIDNumber::sumPower("11010119900307002"), 'X');
    EXPECT_EQ(VerifuIDNumber::sumPower("1101011990030700?"), '\0');
}

TEST(VerifuIDNumber, NamesAreTwoToTenChineseCharacters) {
    struct Case { const char* name; bool ok; };
    const Case cases[] = {
        {"张三", true}, {"欧阳娜娜娜娜娜娜娜娜", true}, {"欧阳娜娜娜娜娜娜娜娜娜", false}, {"张", false},
        {"张3", false}, {"John", false}, {"张 三", false}, {"", false},
        {"张三·", false},  // a middle dot is outside U+4E00..U+9FA5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VerifuIDNumber::IsCN(c.name), c.ok);
    }
}

TEST(AgeTool, BirthdaysCountOnTheDay) {
    ClockAt now(DateTime::FromCalendar(2025, 3, 6, 10));
    EXPECT_TRUE(AgeTool::IsFullAge("110101201303060018", 12));   // twelve today
    EXPECT_FALSE(AgeTool::IsFullAge("110101201303070013", 12));  // twelve tomorrow
    EXPECT_TRUE(AgeTool::IsFullAge("110101201302280019", 12));
    EXPECT_FALSE(AgeTool::IsFullAge("not a number", 0));
    auto birth = AgeTool::IdToBirth("11010119900307002x");
    ASSERT_TRUE(birth);
    EXPECT_EQ(*birth, DateTime::FromCalendar(1990, 3, 7));
    EXPECT_EQ(AgeTool::IdToBirth("110101900307001"), DateTime::FromCalendar(1990, 3, 7));
    EXPECT_FALSE(AgeTool::IdToBirth("110101199002300014"));
}

TEST(AgeTool, MinorsEnterOnlyFridayToSundayFromEightToNine) {
    DateTime minor = DateTime::FromCalendar(2008, 3, 10);  // 17 in March 2025
    DateTime adult = DateTime::FromCalendar(2007, 3, 6);   // 18 on Thursday 2025-03-06
    struct Case { DateTime now; DateTime born; bool enter; };
    const Case cases[] = {
        {DateTime::FromCalendar(2025, 3, 7, 20, 0, 0), minor, true},     // Friday 20:00
        {DateTime::FromCalendar(2025, 3, 7, 20, 59, 59), minor, true},   // Friday 20:59
        {DateTime::FromCalendar(2025, 3, 7, 21, 0, 0), minor, false},    // Friday 21:00
        {DateTime::FromCalendar(2025, 3, 7, 19, 59, 59), minor, false},
        {DateTime::FromCalendar(2025, 3, 8, 20, 30, 0), minor, true},    // Saturday
        {DateTime::FromCalendar(2025, 3, 9, 20, 30, 0), minor, true},    // Sunday
        {DateTime::FromCalendar(2025, 3, 6, 20, 30, 0), minor, false},   // Thursday
        {DateTime::FromCalendar(2025, 3, 10, 20, 30, 0), minor, false},  // Monday
        {DateTime::FromCalendar(2025, 3, 6, 10, 0, 0), adult, true},     // 18 today, any hour
        {DateTime::FromCalendar(2025, 3, 5, 10, 0, 0), adult, false},    // 18 tomorrow
        {DateTime::FromCalendar(2025, 3, 5, 10, 0, 0), DateTime::MinValue(), true},  // no birth date stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        ClockAt now(c.now);
        EXPECT_EQ(AgeTool::IsCouldEnter(c.born), c.enter);
    }
}

TEST(TestIdentities, EachRuleFailsWhatItShould) {
    auto list = TestIdentities::FromJson(engine::Json::parse(R"([
        {"id": "110101199003070011", "name": "测试甲", "rule": "pair"},
        {"id": "310104198506120027", "rule": "idFails"},
        {"id": "44030519921120003x", "name": "测试丙", "rule": "pairFails"},
        {"id": "1", "rule": "whatever"}, {"name": "no id"}
    ])"));
    ASSERT_EQ(list.entries.size(), 3u);  // the two bad entries are skipped
    struct Case { const char* id; const char* name; bool fails; };
    const Case cases[] = {
        {"110101199003070011", "测试甲", false},
        {"110101199003070011", "张三", true},   // the pair's number with another name
        {"11010119900307002X", "测试甲", true},  // the pair's name with another number
        {"310104198506120027", "测试甲", true},
        {"440305199211200039", "测试丙", false},  // another number than the entry's
        {"44030519921120003X", "测试丙", true},
        {"44030519921120003X", "张三", false},
        {"11010119900307002X", "张三", false},  // nobody's test identity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.name);
        EXPECT_EQ(list.Fails(c.id, c.name), c.fails);
    }
}

}  // namespace
}  // namespace game
