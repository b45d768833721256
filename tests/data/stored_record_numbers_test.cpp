// Numbers in stored JSON records go through one checked reader: out of the field's range or of another kind
// they read as the field's default, with a warning naming the key.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/core/CPlayerSetting.h"
#include "game/data/CSignInInfo.h"
#include "game/sim/farm/LandData.h"

using engine::LogCapture;
using engine::LogLevel;

// The large values are chosen so that a plain cast would give a believable wrong number:
// 4294967298 is 2^32 + 2 and would wrap to 2. The expected fallbacks are 0 for type, 1 for num and
// 0 for iSignedDays. A whole number written as 3.0 is accepted without a warning.
TEST(StoredRecordNumbers, OutOfRangeOrWrongKindReadsAsTheDefaultAndNamesTheKey) {
    struct Case {
        const char* json;
        int type, num, signedDays;
        const char* warnedKey;  // nullptr: no warning
    } cases[] = {
        {R"({"iSignedDays":2,"awardList":[{"type":3,"num":1}]})", 3, 1, 2, nullptr},
        {R"({"iSignedDays":4294967298,"awardList":[{"type":3,"num":1}]})", 3, 1, 0, "'iSignedDays'"},
        {R"({"iSignedDays":1,"awardList":[{"type":-1e300,"num":1}]})", 0, 1, 1, "'type'"},
        {R"({"iSignedDays":1,"awardList":[{"type":2,"num":1e300}]})", 2, 1, 1, "'num'"},
        {R"({"iSignedDays":1,"awardList":[{"type":"2","num":1}]})", 0, 1, 1, "'type'"},
        {R"({"iSignedDays":18446744073709551615,"awardList":[{"type":2,"num":-2147483649}]})", 2, 1, 0,
         "'iSignedDays'"},
        {R"({"iSignedDays":3.0,"awardList":[{"type":2,"num":1}]})", 2, 1, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // One capture per case, so a warning from an earlier case cannot satisfy a later one.
        LogCapture log;
        auto info = game::CSignInInfo::FromJson(c.json);
        ASSERT_TRUE(info);
        ASSERT_EQ(info->awardList.size(), 1u);
        EXPECT_EQ(info->awardList[0].type, c.type);
        EXPECT_EQ(info->awardList[0].num, c.num);
        EXPECT_EQ(info->iSignedDays, c.signedDays);
        if (c.warnedKey) EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warnedKey));
        else EXPECT_FALSE(log.Contains(LogLevel::Warning, "stored record"));
    }

    std::string why;
    LogCapture log;
    // A bad number costs only its own field: the land still loads, with seedType at its default of
    // -1.
    auto land = game::LandData::FromJson(R"({"seedType":4294967298,"ripeTimeStr":"2025-03-05 10:00:00"})", why);
    ASSERT_TRUE(land) << why;
    EXPECT_EQ(land->seedType, -1) << "not crop 2";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'seedType'"));

    // Decode fills an object that already exists, so the fallback here is the value it held
    // before, 9, and not a fixed default.
    game::CPlayerSetting s;
    s.iCumScore = 9;
    game::CPlayerSetting::Decode(R"({"iCumScore":-1e300}#2025-03-05 10:00:00)", s);
    EXPECT_EQ(s.iCumScore, 9);
}
