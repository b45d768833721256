// Persisted value encodings: bools, longs, date-times, arrays, records, the write-through wrappers, bad texts.
#include <gtest/gtest.h>

#include "data/TempProfile.h"
#include "engine/core/LogCapture.h"
#include "game/data/LocalBool.h"
#include "game/data/LocalDateTime.h"
#include "game/data/LocalInt.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"

using engine::LogCapture;
using engine::LogLevel;
using game::SPrefStore;
namespace PrefKeys = game::PrefKeys;

namespace {

// Record used by the JSON tests. The macro generates both conversions inside the struct, and its
// WITH_DEFAULT form takes a field missing from the text out of a default-constructed Plot, so an
// absent seedType reads as -1 instead of failing. A field that is present with the wrong type
// still fails the conversion.
struct Plot {
    int seedType = -1;
    std::string ripeTimeStr;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Plot, seedType, ripeTimeStr)
};

class SPrefStoreTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for every test, so the in-memory store starts empty each time.
    // Short keys such as "ia" and "ba" are reused across tests and have to be absent at the start
    // for the default checks to mean anything.
    lktest::ScopedMemoryPrefs store;
};

TEST_F(SPrefStoreTest, StoredFormsAreTheFixedTexts) {
    SPrefStore::SetBoolArray("ba", {true, false, true}, ',');
    EXPECT_EQ(SPrefStore::GetString("ba"), "1,0,1");
    SPrefStore::SetIntArray("ia", {3, -7, 2147483647}, '|');
    EXPECT_EQ(SPrefStore::GetString("ia"), "3|-7|2147483647");
    SPrefStore::SetStringArray(PrefKeys::ShopItem, {"my_dzxlp", "x_zjd"}, PrefKeys::ShopItemSplit);
    EXPECT_EQ(SPrefStore::GetString(PrefKeys::ShopItem), "my_dzxlp,x_zjd");
    // The smallest value is spelled as the negated maximum minus one, because 9223372036854775808
    // does not fit a long long before the minus sign applies.
    SPrefStore::SetLong(PrefKeys::G_Coin_Index, -9223372036854775807LL - 1);
    EXPECT_EQ(SPrefStore::GetString(PrefKeys::G_Coin_Index), "-9223372036854775808");
    SPrefStore::SetBool("b", true);
    EXPECT_EQ(SPrefStore::GetInt("b"), 1);
    // 12:00:00.1234567 on 2024-03-07.
    const engine::DateTime noon = engine::DateTime::FromCalendar(2024, 3, 7, 12).AddTicks(1234567);
    SPrefStore::SetDateTime(PrefKeys::offlineTime, noon);
    // The text is a plain count of 100 ns ticks: noon is 738951.5 days of 864000000000 ticks,
    // which gives 638454096000000000, and the fraction adds 1234567.
    EXPECT_EQ(SPrefStore::GetString(PrefKeys::offlineTime), "638454096001234567");
    EXPECT_EQ(SPrefStore::GetDateTime(PrefKeys::offlineTime), noon);
    EXPECT_EQ(SPrefStore::GetDateTime(PrefKeys::offlineTime).Millisecond(), 123);
}

TEST_F(SPrefStoreTest, ReadsBackAndDefaults) {
    EXPECT_EQ(SPrefStore::GetLong(PrefKeys::G_Coin_Index, PrefKeys::DefaultCoin), 5000);
    EXPECT_EQ(SPrefStore::GetLong(PrefKeys::G_Money_Index, PrefKeys::DefaultMoney), 100);
    // Splitting an empty text gives one empty element, not an empty vector.
    EXPECT_EQ(SPrefStore::GetStringArray(PrefKeys::ShopItem, "", ','), std::vector<std::string>{""});
    // Empty pieces are kept, in the middle and at the end, so three commas give four elements.
    EXPECT_EQ(SPrefStore::GetStringArray("sa", "a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(SPrefStore::GetIntArray("ia", "4,5", ','), (std::vector<int>{4, 5}));
    EXPECT_EQ(SPrefStore::GetBoolArray("ba", std::vector<bool>{true, true}, ','), (std::vector<bool>{true, true}));
    EXPECT_EQ(SPrefStore::GetBoolArray("ba", "1,0,2", ','), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(SPrefStore::GetBool(PrefKeys::IsShowShopRed, true));

    // Only exactly 1 is true.
    SPrefStore::SetInt("b", 2);
    // The key exists, so the default of true plays no part: the stored 2 is compared with 1 and
    // reads as false.
    EXPECT_FALSE(SPrefStore::GetBool("b", true));
    SPrefStore::SetBoolArray("ba", {false, true}, ';');
    EXPECT_EQ(SPrefStore::GetBoolArray("ba", std::vector<bool>{}, ';'), (std::vector<bool>{false, true}));
    // An empty int array round-trips as empty.
    SPrefStore::SetIntArray("ia", {}, ',');
    // The default "1" would show up here if writing an empty array had left the key absent.
    EXPECT_TRUE(SPrefStore::GetIntArray("ia", "1", ',').empty());
    SPrefStore::SetLong("l", 9223372036854775807LL);
    EXPECT_EQ(SPrefStore::GetLong("l"), 9223372036854775807LL);
}

TEST_F(SPrefStoreTest, AbsentLongOrDateWithoutDefaultIsAFormatError) {
    // A caller that may meet an absent key has to pass a default, since these overloads throw
    // instead of returning zero.
    EXPECT_THROW(SPrefStore::GetLong("nothing"), game::PrefFormatError);
    EXPECT_THROW(SPrefStore::GetDateTime("nothing"), game::PrefFormatError);
}

// Texts the game never writes itself: the caller's default, with a warning.
TEST_F(SPrefStoreTest, TextsThatDoNotParseGiveTheDefaultWithAWarning) {
    // The flag picks the reader. 99999999999999999999 is above the 64-bit maximum of
    // 9223372036854775807, and 3155378976000000000 is the first tick after the end of year 9999,
    // so both are well-formed digits that fail on range alone.
    struct Case {
        const char* stored;
        bool isDate;
    } cases[] = {{"12abc", false}, {"", false}, {"99999999999999999999", false}, {"1.5", false},
                 {"-1", true}, {"3155378976000000000", true}, {"tomorrow", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SPrefStore::SetString("v", c.stored);
        // Declared inside the loop and after the write, so the count covers just this case's read.
        LogCapture log;
        if (c.isDate)
            EXPECT_EQ(SPrefStore::GetDateTime("v", engine::DateTime(77)).Ticks(), 77);
        else
            EXPECT_EQ(SPrefStore::GetLong("v", 77), 77);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    }
    SPrefStore::SetString("ia", "1,x,3");
    LogCapture log;
    // One bad element rejects the whole array: the result is the default {9}, not {1, 3}.
    EXPECT_EQ(SPrefStore::GetIntArray("ia", "9", ','), std::vector<int>{9});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "1,x,3"));
    SPrefStore::SetString("rec", "{not json");
    // With no default passed, a default-constructed Plot comes back.
    EXPECT_EQ(SPrefStore::GetRecord<Plot>("rec").seedType, -1);
    SPrefStore::SetString("rec", R"({"seedType":"three"})");
    // This text is valid JSON, but a string cannot fill an int field, so it ends in the caller's
    // default like the broken text above.
    EXPECT_EQ(SPrefStore::GetRecord<Plot>("rec", Plot{5, "x"}).seedType, 5);
}

TEST_F(SPrefStoreTest, RecordsAreTheirFieldsAsJson) {
    SPrefStore::SetRecord(PrefKeys::Land(2), Plot{3, "2024/3/7 9:05:00"});
    // The fields come out in alphabetical order, not in declaration order, because the JSON
    // library keeps object keys sorted.
    EXPECT_EQ(SPrefStore::GetString("Land2"), R"({"ripeTimeStr":"2024/3/7 9:05:00","seedType":3})");
    Plot back = SPrefStore::GetRecord<Plot>("Land2");
    EXPECT_EQ(back.seedType, 3);
    EXPECT_EQ(back.ripeTimeStr, "2024/3/7 9:05:00");
}

TEST_F(SPrefStoreTest, PlusKeysAreTheLiteralFollowedByTheId) {
    EXPECT_EQ(PrefKeys::Dish_Level("my_yscx"), "Dish_Levelmy_yscx");
    EXPECT_EQ(PrefKeys::Decoration("HouseIn", "table1"), "DecorationHouseIntable1");
    // Spaces and letter case are part of the stored key. Tidying a literal would make values saved
    // under the old spelling unreachable.
    EXPECT_EQ(PrefKeys::payaward(3), "payaward 3");
    EXPECT_EQ(PrefKeys::Payaward_pop(12), "Payaward pop12");
    EXPECT_EQ(PrefKeys::payaward_special_time(0), "payaward special time0");
    EXPECT_EQ(PrefKeys::Task_IsGet(7), "Task_IsGet7");
}

TEST_F(SPrefStoreTest, WrappersReadOnceAndWriteThrough) {
    SPrefStore::SetInt(PrefKeys::Restaurant, 4);
    std::vector<int> seen;
    game::LocalInt level(std::string(PrefKeys::Restaurant), 0, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(level.Data(), 4);
    level.SetData(5);
    EXPECT_EQ(SPrefStore::GetInt(PrefKeys::Restaurant), 5);
    // The callback ran for the write of 5 and not for the initial read of 4.
    EXPECT_EQ(seen, std::vector<int>{5});

    game::LocalInt first(std::string(PrefKeys::isFirstLog), 1);
    EXPECT_EQ(first.Data(), 1);
    EXPECT_FALSE(SPrefStore::HasKey(PrefKeys::isFirstLog)) << "reading does not write the default";

    game::LocalBool agreed(std::string(PrefKeys::G_hasAgreement));
    EXPECT_FALSE(agreed.Data());
    agreed.SetData(true);
    // A second wrapper on the same key has to read the store, which proves that the value was
    // written and not just cached in the first one.
    EXPECT_TRUE(game::LocalBool(std::string(PrefKeys::G_hasAgreement)).Data());

    game::LocalDateTime due(std::string(PrefKeys::OnlineTime), engine::DateTime(11));
    EXPECT_EQ(due.Data().Ticks(), 11);
    due.SetData(engine::DateTime(638454096001234567));
    EXPECT_EQ(game::LocalDateTime(std::string(PrefKeys::OnlineTime)).Data().Ticks(), 638454096001234567);
    // Without a default this wrapper falls back to the minimum date, where SPrefStore::GetDateTime
    // without a default throws.
    EXPECT_EQ(game::LocalDateTime(std::string(PrefKeys::born)).Data(), engine::DateTime::MinValue());
}

}  // namespace
