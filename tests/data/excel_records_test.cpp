// Table readers: columns to fields, the rounding and percent rules, end rules, and errors that name the cell.
#include <gtest/gtest.h>

#include "data/TempProfile.h"
#include "data/XlsxBuilder.h"
#include "engine/core/LogCapture.h"
#include "game/data/ExcelError.h"
#include "game/data/ExcelExtensions.h"
#include "game/data/ExcelRead.h"

using namespace lktest;
using engine::LogCapture;
using engine::LogLevel;
using game::ExcelError;
using game::ExcelExtensions;
using game::ExcelRead;

namespace {

// Builds small sheets cell by cell, runs the table readers on them and compares the resulting
// records field by field. A reader finds its sheet by position and not by title, so PadTo puts
// filler sheets in front until the next sheet has the index its reader expects. Row 0 is a header
// that yields no record, which is why the data in these sheets starts at row 1. The last tests use
// the cell converters directly and show which bad values become a default with a warning and which
// raise an ExcelError.
XRows Header(size_t columns) { return {std::vector<XCell>(columns, T("h"))}; }

// A dish row: selling prices c8, c11, c14, c17, c20; scores c9…c21; upgrade prices c10…c19.
std::vector<XCell> DishRow(const std::string& id, const std::string& price0) {
    // These eight cells fill columns 0 to 7, so the repeating groups below start at column 8.
    std::vector<XCell> r = {N("1"), T(id), T("name"), T("desc"), T("酒水"), T("Staple"), N("0"), N("7")};
    // Each pass adds a price, a score and an upgrade price: columns 8, 9, 10, then 11, 12, 13, and
    // so on. The fifth pass adds only columns 20 and 21, since there are four upgrade prices for
    // five levels.
    for (int i = 0; i < 5; ++i) {
        r.push_back(N(i == 0 ? price0 : std::to_string(20 + i)));
        r.push_back(N(std::to_string(100 + i)));
        if (i < 4) r.push_back(N(std::to_string(1000 * (i + 1))));
    }
    // The last three cells are columns 22 to 24, which makes 25 in total and matches the header
    // built by the test.
    r.push_back(N("30"));
    r.push_back(T("粮票"));
    r.push_back(N("50"));
    return r;
}

// The prices 12.5 and -12.5 show that halves round away from zero, to 13 and -13. Rounding to even
// would give 12 and -12.
TEST(ExcelRecords, DishColumnsRoundingAndStopAtTheFirstEmptyRow) {
    TempProfile tmp;
    std::string path = tmp.dir + "/d.xlsx";
    XRows rows = Header(25);
    rows.push_back(DishRow("a", "12.5"));
    rows.push_back(DishRow("b", "-12.5"));
    rows.push_back({});
    // This row is complete and valid, so its absence from the result can only come from the empty
    // row above it.
    rows.push_back(DishRow("after_gap", "1"));
    XlsxBuilder().PadTo(1).Sheet("Dish", rows).Save(path);

    auto dishes = ExcelRead::GetDish(path);
    ASSERT_EQ(dishes.size(), 2u) << "the empty row ends the dish table";
    const auto& a = dishes[0];
    EXPECT_EQ(a.id, "a");
    EXPECT_EQ(a.soldPrice, (std::vector<int>{13, 21, 22, 23, 24}));
    EXPECT_EQ(dishes[1].soldPrice[0], -13);
    EXPECT_EQ(a.scores, (std::vector<int>{100, 101, 102, 103, 104}));
    // The list starts with a 0 that is not in the sheet, so its four prices line up with levels 1
    // to 4 and the list is as long as the scores.
    EXPECT_EQ(a.upgradePrice, (std::vector<int>{0, 1000, 2000, 3000, 4000}));
    // The type word is mapped to an enum value and also kept as text in foodTypeStr.
    EXPECT_EQ(a.foodType, game::FoodType::Drinks);
    EXPECT_EQ(a.foodTypeStr, "酒水");
    EXPECT_EQ(a.dishSystem, game::DishSystem::ZhuShi);
    EXPECT_EQ(a.buyPrice, 7);
    EXPECT_EQ(a.makeTime, 30);
    EXPECT_EQ(a.unlockCurrency, game::Currency::Money);
    EXPECT_EQ(a.unlockPrice, 50);
}

// Unlike the dish table, these two tables go on after blank rows, so records on both sides of a
// gap are expected.
TEST(ExcelRecords, DecorationSheetsSkipBlankRowsAndKeepPercentsAsFractions) {
    TempProfile tmp;
    std::string path = tmp.dir + "/d.xlsx";
    XRows parts = Header(14);
    // Columns 4 to 13 are ten decoration slots. Only three are written here, with the middle one
    // empty.
    parts.push_back({T("增加来客速率"), N("6"), T("大堂"), T("table1"), T("d1"), _(), T("d3")});
    parts.push_back({});
    parts.push_back({T("nonsense"), N("1"), T("Backyard"), T("bench")});
    XRows decorations = Header(13);
    decorations.push_back({T("d1"), T("Lamp"), T("0"), T("none"), T("硬币"), N("0"), T("Lobby"), T("table1"),
                           N("2.5"), T("desc"), T("Reduce meal times"), N("15"), T("lamp_icon")});
    decorations.push_back({});
    decorations.push_back({});
    decorations.push_back({T("d2")});
    // Part takes index 2 and Decoration index 3, so one workbook serves both readers.
    XlsxBuilder().PadTo(2).Sheet("Part", parts).Sheet("Decoration", decorations).Save(path);

    LogCapture log;
    auto slots = ExcelRead::GetDecorationPartData(path);
    ASSERT_EQ(slots.size(), 2u);
    // The sheet says 6 and the record holds 5, one less.
    EXPECT_EQ(slots[0].type, 5);
    EXPECT_EQ(slots[0].func, game::DecorationFunc::UpGuestSpeed);
    EXPECT_EQ(slots[0].room, game::Room::HouseIn);
    // The empty slot keeps its place, so d3 stays at index 2, and the cells the row does not have
    // are filled up to ten.
    EXPECT_EQ(slots[0].decorationes, (std::vector<std::string>{"d1", "", "d3", "", "", "", "", "", "", ""}));
    // An unknown room or function word does not stop the sheet: it is logged as an error, and the
    // room falls back to OutDoor.
    EXPECT_EQ(slots[1].room, game::Room::OutDoor) << "no word maps to Backyard";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "未知类型---Backyard"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "未知类型---nonsense"));

    auto decos = ExcelRead::GetDecoration(path);
    ASSERT_EQ(decos.size(), 2u);
    // The cell holds 15, meaning percent, and the record holds 0.15. The score beside it is
    // rounded, from 2.5 to 3.
    EXPECT_FLOAT_EQ(decos[0].funcValue, 0.15f);
    EXPECT_EQ(decos[0].score, 3);
    EXPECT_EQ(decos[0].room, game::Room::HouseIn);
    EXPECT_EQ(decos[0].decorationFunc, game::DecorationFunc::DownMealTime);
    // This row has nothing but an id, so the cells missing after it must be read without an error.
    EXPECT_EQ(decos[1].id, "d2");
}

// One staff row with all 22 columns filled or deliberately left empty, checking cells that pack
// several values and cells that hold percents.
TEST(ExcelRecords, StaffPriceAndSlackingRewards) {
    TempProfile tmp;
    std::string path = tmp.dir + "/s.xlsx";
    XRows rows = Header(22);
    rows.push_back({T("fwy_1"), T("Li"), T("desc"), T("厨房"), T("chef"), T("cook"), T("1,2000"), N("3"),
                    T("减少制作时间"), N("25"), N("40.5"), T("硬币,100,30%;粮票,5,05%"), N("9"), N("4"), N("100"),
                    N("50"), N("2"), N("1"), T("icon"), T("cloth_a"), _(), N("2")});
    XlsxBuilder().PadTo(4).Sheet("Staff", rows).Save(path);
    auto staff = ExcelRead::GetStaff(path);
    ASSERT_EQ(staff.size(), 1u);
    const auto& s = staff[0];
    // The cell "1,2000" is split at the comma: the first piece is getType and the second is the
    // price.
    EXPECT_EQ(s.getType, 1);
    EXPECT_EQ(s.price, 2000);
    EXPECT_EQ(s.room, game::Room::kitchen);
    EXPECT_FLOAT_EQ(s.speed, 3.0f);
    EXPECT_EQ(s.func, game::DecorationFunc::DownCookTime);
    // Only some numbers are percents: 25 becomes 0.25 here, while the speed of 3 and the time of
    // 40.5 are kept as written.
    EXPECT_FLOAT_EQ(s.work, 0.25f);
    EXPECT_FLOAT_EQ(s.moyuTime, 40.5f);
    // Semicolons separate rewards and commas separate the word, amount and rate within one. The
    // rate is written with two digits, so 5 percent has to be "05%", which gives 0.05.
    ASSERT_EQ(s.moyuAwards.size(), 2u);
    EXPECT_EQ(s.moyuAwards[0].awardType, game::Currency::Coin);
    EXPECT_EQ(s.moyuAwards[0].award, 100);
    EXPECT_FLOAT_EQ(s.moyuAwards[0].rate, 0.3f);
    EXPECT_EQ(s.moyuAwards[1].awardType, game::Currency::Money);
    EXPECT_EQ(s.moyuAwards[1].award, 5);
    EXPECT_FLOAT_EQ(s.moyuAwards[1].rate, 0.05f);
    EXPECT_FLOAT_EQ(s.upgradeWorkLevel, 0.02f);
    EXPECT_EQ(s.defaultCloth, "cloth_a");
    EXPECT_EQ(s.cloth, "");
    EXPECT_EQ(s.typeIcon, 2);
}

TEST(ExcelRecords, PositionNumberedTablesAndGiftPackAmounts) {
    TempProfile tmp;
    std::string path = tmp.dir + "/p.xlsx";
    XRows packs = Header(9);
    packs.push_back({T("6"), T("show"), T("5000+20"), N("-1"), N("0"), N("-1"), N("1"), N("3"), N("2")});
    // 9223372036854775807 is the largest signed 64-bit value. It would not survive a 32-bit field
    // or a detour through double, so it proves that the amount is parsed as a 64-bit integer.
    packs.push_back({T("12"), T("s2"), T("9223372036854775807+0"), N("1"), N("60"), N("5"), N("0"), N("0"), N("0")});
    XRows signIn = Header(3);
    signIn.push_back({T("x"), T("硬币"), N("100")});
    signIn.push_back({T("y"), T("cloth_1"), N("1")});
    XRows crops = Header(6);
    crops.push_back({N("1"), T("Seed"), N("0"), N("60"), N("10"), N("30")});
    // The first cell is empty although the second has text, so this row is not blank, yet it must
    // still end the table.
    crops.push_back({_(), T("no key ends it")});
    crops.push_back({N("2"), T("Later"), N("1"), N("60"), N("10"), N("30")});
    // The sheets take indexes 8 to 12. The sheet "x" only fills index 11 so that Crop lands on 12.
    XlsxBuilder().PadTo(8).Sheet("PayAward", packs).Sheet("Cloth", {}).Sheet("SignIn", signIn).Sheet("x", {})
        .Sheet("Crop", crops).Save(path);

    auto p = ExcelRead::GetPayAward(path);
    ASSERT_EQ(p.size(), 2u);
    // The first cells hold 6 and 12, but the types are 0 and 1, in row order. The sign-in ids
    // below likewise ignore the texts x and y.
    EXPECT_EQ(p[0].type, 0);
    EXPECT_EQ(p[1].type, 1);
    EXPECT_EQ(p[0].coinNum, 5000);
    EXPECT_EQ(p[0].foodNum, 20);
    EXPECT_EQ(p[0].itemId, 0) << "-1 is stored as 0";
    // The same -1 is kept in this field, so replacing it with 0 is particular to itemId.
    EXPECT_EQ(p[0].couldBuyTimes, -1);
    EXPECT_EQ(p[1].coinNum, 9223372036854775807LL);
    EXPECT_EQ(p[1].itemId, 5);
    auto s = ExcelRead::GetSignIn(path);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].id, 1);
    EXPECT_EQ(s[1].type, "cloth_1");
    EXPECT_EQ(ExcelRead::GetCrop(path).size(), 1u) << "a row without its key ends the crop table";
    // A sheet without any rows, not even a header, gives an empty list and no error.
    EXPECT_TRUE(ExcelRead::GetCloth(path).empty());
}

// Malformed cells that would corrupt the records stop the sheet and say where.
TEST(ExcelRecords, MalformedCellsRaiseErrorsNamingTheCell) {
    // Rows and columns count from 0 with the header as row 0. A rate is read from its first two
    // characters, so "5%" fails as the number "5%", while "5" is too short to be cut at all. In
    // the last case the middle piece of "0.5,,1" is empty, so the message ends right after its
    // arrow.
    struct Case {
        const char* what;
        int sheet;
        XRows rows;
        int row, column;
        const char* reason;
    } cases[] = {
        {"pack without +", 8, {{T("h")}, {T("6"), T("s"), T("5000")}}, 1, 2, "need coins+money"},
        {"pack bad number", 8, {{T("h")}, {T("6"), T("s"), T("5k+1")}}, 1, 2, "string to long error ->>>5k"},
        {"rate of one digit", 4, {{T("h")}, {T("a"), _(), _(), _(), _(), _(), T("0,1"), _(), _(), _(), _(), T("硬币,1,5%")}},
         1, 11, "string to int error ->>>5%"},
        {"rate of one character", 4, {{T("h")}, {T("a"), _(), _(), _(), _(), _(), T("0,1"), _(), _(), _(), _(), T("硬币,1,5")}},
         1, 11, "needs two digits"},
        {"reward missing a piece", 4, {{T("h")}, {T("a"), _(), _(), _(), _(), _(), T("0,1"), _(), _(), _(), _(), T("硬币,1")}},
         1, 11, "needs word,amount,NN%"},
        {"staff price one piece", 4, {{T("h")}, {T("a"), _(), _(), _(), _(), _(), T("2000")}}, 1, 6, "needs getType,price"},
        {"guest bad piece", 5, {{T("h")}, {N("1"), T("g"), T("1,x")}}, 1, 2, "string to int error ->>>x"},
        {"seed chances bad piece", 0, {{T("h")}, {N("1"), _(), _(), _(), _(), _(), _(), _(), _(), _(), _(), _(), T("0.5,,1")}},
         1, 12, "number format error ->>>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProfile tmp;
        std::string path = tmp.dir + "/bad.xlsx";
        XlsxBuilder().PadTo(c.sheet).Sheet("Bad", c.rows).Save(path);
        // The reader is chosen by this name, while the sheet itself is titled "Bad" in every case.
        // The name must belong to the reader that uses the index given to PadTo.
        const char* name = c.sheet == 8 ? "PayAward" : c.sheet == 4 ? "Staff" : c.sheet == 5 ? "Guest" : "Restaurant";
        try {
            ExcelRead::GetExcelJson(path, name);
            ADD_FAILURE() << "no error";
        } catch (const ExcelError& e) {
            EXPECT_EQ(e.file, "bad.xlsx");
            EXPECT_EQ(e.sheet, c.sheet);
            EXPECT_EQ(e.sheetName, "Bad");
            EXPECT_EQ(e.row, c.row);
            EXPECT_EQ(e.column, c.column);
            EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.reason;
        }
    }
}

// One row of awkward texts is read by each converter. The log is cleared between checks so that a
// warning found belongs to the call just made.
TEST(ExcelRecords, SingleNumberCellsBecomeZeroWithTheirWarning) {
    game::ExcelRow row = {"12", "", "abc", "-1", "2.5", "4294967295"};
    struct Case {
        int column;
        const char* warning;
    };
    LogCapture log;
    EXPECT_EQ(ExcelExtensions::ToInt(row, 0), 12);
    EXPECT_EQ(log.lines().size(), 0u);
    // Column 1 is empty, 2 has letters, 4 has a fraction and 9 lies past the end of the row. All
    // four give 0 with the same warning, so the text does not tell these causes apart.
    for (Case c : {Case{1, " ToInt array error -> row is empty"}, Case{2, " ToInt array error -> row is empty"},
                   Case{4, " ToInt array error -> row is empty"}, Case{9, " ToInt array error -> row is empty"}}) {
        log.Clear();
        EXPECT_EQ(ExcelExtensions::ToInt(row, c.column), 0);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.column;
    }
    log.Clear();
    // A negative number gives 0 and does not wrap around to a huge unsigned value. The largest
    // 32-bit value, 4294967295, is still accepted.
    EXPECT_EQ(ExcelExtensions::ToUint(row, 3), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "to uint array error -> row is empty"));
    EXPECT_EQ(ExcelExtensions::ToUint(row, 5), 4294967295u);
    EXPECT_FLOAT_EQ(ExcelExtensions::ToFloat(row, 4), 2.5f);
    log.Clear();
    EXPECT_EQ(ExcelExtensions::ToFloat(row, 2), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, " ToFloat array error -> row is empty"));
    // ToBool compares the cell with the word passed in, so what counts as true is up to the
    // caller.
    EXPECT_TRUE(ExcelExtensions::ToBool(row, 2, "abc"));
    EXPECT_FALSE(ExcelExtensions::ToBool(row, 1, "abc"));
    log.Clear();
    // For lists, an empty cell gives no value at all, which callers can tell from a list with
    // entries.
    EXPECT_FALSE(ExcelExtensions::ToIntArray(row, 1, ',').has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ToIntArray error -> row is empty"));
    EXPECT_FALSE(ExcelExtensions::ToStringArray(row, 1, ',').has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ToStringArray -> row is empty"));
    EXPECT_FALSE(ExcelExtensions::ToUintArray(row, 1, ',').has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ToUintArray error -> row is empty"));
    // A bad piece in a list throws, whereas the same "-1" read as a single number above gave 0 and
    // a warning.
    EXPECT_THROW(ExcelExtensions::ToUintArray(row, 3, ','), ExcelError);
    // Only the first cells, as many as the second argument says, are examined: the x at index 2 is
    // outside a count of 2 and inside a count of 3.
    EXPECT_TRUE(ExcelExtensions::IsNullRow({"", "", "x"}, 2));
    EXPECT_FALSE(ExcelExtensions::IsNullRow({"", "", "x"}, 3));
}

TEST(ExcelRecords, ReaderByNameAndFontCharacters) {
    TempProfile tmp;
    std::string path = tmp.dir + "/l.xlsx";
    XlsxBuilder()
        .Sheet("Language", {{T("key"), T("中文"), T("English")},
                            {T("kcwa"), T("你好，世界！"), T("Hello, world!")},
                            {T("day"), T("第{0}天\n"), T("Day {0} 123")},
                            {_(), T("不读")}})
        .Save(path);
    // The last row has no key and ends the table, leaving two records. The line feed inside a text
    // is kept.
    auto rows = ExcelRead::GetExcelData<game::LanguageData>(path, "Language");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].sChinese, "第{0}天\n");
    // A name without a reader gives an empty list and does not throw.
    EXPECT_TRUE(ExcelRead::GetExcelData<game::LanguageData>(path, "Nothing").empty());
    std::string chars = "你";
    // The string passed in is extended, not replaced: 你 is already there and is not added again.
    // New characters follow in reading order, beginning with the header's 中文. The keyless row that
    // ended the records is scanned too, hence 不读 at the end.
    ExcelRead::GetExcelChars(path, chars);
    // Every distinct ideograph and punctuation mark of sheet 0, once; no digits, letters, braces' symbols or line feeds.
    EXPECT_EQ(chars, "你中文好，世界！,!第{}天不读");
}

}  // namespace
