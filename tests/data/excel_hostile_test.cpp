// Workbooks that would hurt the bake: far-out cells, endless sheets, and data changes nobody would notice.
#include <gtest/gtest.h>

#include "data/TempProfile.h"
#include "data/XlsxBuilder.h"
#include "engine/core/LogCapture.h"
#include "game/data/ExcelError.h"
#include "game/data/ExcelRead.h"
#include "game/data/XlsxWorkbook.h"

using namespace lktest;
using engine::LogCapture;
using engine::LogLevel;
using game::ExcelError;
using game::ExcelRead;

namespace {

// The text goes into the cell itself as an inline string, so these sheets need no shared string
// table. It is pasted in unescaped: a caller must not pass characters such as < or &, while broken
// bytes stay as they are, which the invalid UTF-8 case below relies on.
std::string Cell(const std::string& ref, const std::string& text) {
    return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// XFD is the last column a sheet can have: X=24, F=6, D=4 gives 24*676 + 6*26 + 4 = 16384. Row
// 9000 stays under the limit of 10000 rows, so this sheet must be read and not refused.
TEST(ExcelHostile, AFarOutCellIsStoredWithoutTheWholeGrid) {
    TempProfile tmp;
    std::string path = tmp.dir + "/far.xlsx";
    XlsxBuilder().RawSheet("Far", "<row r=\"1\">" + Cell("A1", "a") + "</row><row r=\"9000\">" + Cell("XFD9000", "z") +
                                      "</row>").Save(path);
    game::XlsxWorkbook book(path);
    game::ExcelTable t = book.ReadSheet(0);
    EXPECT_EQ(t.rowNum, 9000);
    EXPECT_EQ(t.columnNum, 16384);
    // Row 1 holds A1 alone, so its length is 1 although the table reports 16384 columns. Code that
    // indexes by columnNum has to check the length of the row first.
    EXPECT_EQ(t.rows[0].size(), 1u) << "rows are only as long as their own last cell";
    EXPECT_EQ(t.rows[8999].back(), "z");
    // Rows missing from the XML still take their place as empty rows, which keeps the index equal
    // to the row number less one.
    EXPECT_TRUE(t.rows[5].empty());
}

// The rows and columns expected here count from 0, so C2 is row 1, column 2. A column of -1 means
// that the whole row is refused and not one cell of it.
TEST(ExcelHostile, SheetsThatNoTableCanBeAreRefusedWithTheirPlace) {
    struct Case {
        const char* what;
        std::string sheetData;
        int row, column;
        const char* reason;
    };
    std::string endless;
    // These cells carry no reference of their own. The first row past the limit is number 10001,
    // so the error is expected at index 10000 and not at the end of the sheet.
    for (int r = 1; r <= 12000; ++r) endless += "<row r=\"" + std::to_string(r) + "\"><c><v>1</v></c></row>";
    const Case cases[] = {
        {"data far down", "<row r=\"20000\">" + Cell("XFD20000", "x") + "</row>", 19999, -1, "data past row 10000"},
        {"an endless sheet", endless, 10000, -1, "data past row 10000"},
        {"a repeated row number", "<row r=\"2\">" + Cell("A2", "a") + "</row><row r=\"2\">" + Cell("A2", "b") + "</row>",
         1, -1, "row number 2 appears again"},
        {"invalid UTF-8", "<row r=\"1\">" + Cell("A1", "h") + "</row><row r=\"2\">" + Cell("C2", "bad\xC3(") + "</row>",
         1, 2, "not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProfile tmp;
        std::string path = tmp.dir + "/bad.xlsx";
        XlsxBuilder().RawSheet("Bad", c.sheetData).Save(path);
        // Opening the workbook and reading the sheet both sit inside the try, so the error may
        // come from either step. Reaching the next line means that the bad sheet was accepted.
        try {
            game::XlsxWorkbook(path).ReadSheet(0);
            ADD_FAILURE() << "no error";
        } catch (const ExcelError& e) {
            EXPECT_EQ(e.file, "bad.xlsx");
            EXPECT_EQ(e.sheetName, "Bad");
            EXPECT_EQ(e.row, c.row);
            EXPECT_EQ(e.column, c.column);
            // Only a part of the reason is compared, so its wording around that part can change
            // without breaking the case.
            EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.reason;
        }
    }
}

// A sheet that unpacks far past any real table (here 3 MiB from a few KB) is refused before its XML is read.
TEST(ExcelHostile, ASheetThatUnpacksFarPastAnyTableIsRefusedUnread) {
    TempProfile tmp;
    std::string path = tmp.dir + "/bomb.xlsx";
    // The padding is 3 << 20 = 3145728 spaces after one ordinary row. The row alone would make a
    // small valid sheet, which leaves the unpacked size as the cause of the refusal.
    XlsxBuilder().RawSheet("Bomb", "<row r=\"1\">" + Cell("A1", "h") + "</row>" + std::string(3 << 20, ' ')).Save(path);
    try {
        game::XlsxWorkbook(path).ReadSheet(0);
        ADD_FAILURE() << "no error";
    } catch (const ExcelError& e) {
        EXPECT_EQ(e.file, "bomb.xlsx");
        // The message names the part inside the archive, since no cell has been reached that could
        // be blamed.
        EXPECT_NE(e.reason.find("xl/worksheets/sheet1.xml unpacks to"), std::string::npos) << e.reason;
    }
}

// A decoration row: id, name, unlock, unlock text, currency, price, room, part, score.
std::vector<XCell> DecorationRow(const std::string& id, const std::string& score) {
    // The id lands in column 0 and the score in column 8, the two columns that the cases below
    // expect in their errors.
    return {T(id), T("n"), _(), _(), T("硬币"), N("10"), T("大厅"), T("桌子"), N(score)};
}

// Row 0 is the heading, so the second 'd1' is at index 3 and its first use at index 1, which a
// spreadsheet shows as A2. The score 2500000000 is above 2147483647, the largest 32-bit int, and
// must be refused instead of wrapping round.
TEST(ExcelHostile, RepeatedIdsAndNumbersTooLargeStopTheBakeAtTheirCell) {
    struct Case {
        const char* what;
        XRows rows;
        int row, column;
        const char* reason;
    };
    const Case cases[] = {
        {"a repeated id", {{T("h")}, DecorationRow("d1", "1"), DecorationRow("d2", "1"), DecorationRow("d1", "2")}, 3, 0,
         "the id 'd1' is already used in row 1 (A2)"},
        {"a score of 2.5e9", {{T("h")}, DecorationRow("d1", "2500000000")}, 1, 8, "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProfile tmp;
        std::string path = tmp.dir + "/bad.xlsx";
        XlsxBuilder().PadTo(3).Sheet("Decoration", c.rows).Save(path);
        try {
            ExcelRead::GetExcelJson(path, "Decoration");
            ADD_FAILURE() << "no error";
        } catch (const ExcelError& e) {
            EXPECT_EQ(e.row, c.row);
            EXPECT_EQ(e.column, c.column);
            EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.reason;
        }
    }
}

// Bad content here costs a warning and not an exception: the table still comes back with the rows
// read so far. In the first half the heading is row 0, c1 row 1 and the gap row 2, so c2 in row 3
// is the one left out.
TEST(ExcelHostile, ABlankRowThatEndsATableEarlyIsWarnedAndWarningsAreCapped) {
    TempProfile tmp;
    std::string path = tmp.dir + "/cloth.xlsx";
    // Cloth ends at its first blank row: the row after the gap is not read, and that is said.
    XlsxBuilder()
        .PadTo(9)
        .Sheet("Cloth", {{T("h")}, {T("c1"), T("s1"), T("i"), N("1")}, {}, {T("c2"), T("s2"), T("i"), N("2")}})
        .Save(path);
    {
        // This capture lives in its own block and ends before the second one starts, so the line
        // count further down covers the second workbook alone.
        LogCapture log;
        auto cloth = ExcelRead::GetCloth(path);
        EXPECT_EQ(cloth.size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "row 2 ends the table, so the rows from 3 on are not read"));
    }
    // Five hundred bad numbers give a handful of lines, not five hundred.
    XRows rows = {{T("h")}};
    // The last column holds a text where the rows above have a number. Each such row is still
    // kept, hence 500 entries below, and only the bad value is warned about.
    for (int i = 0; i < 500; ++i) rows.push_back({T("c" + std::to_string(i)), T("s"), T("i"), T("many")});
    XlsxBuilder().PadTo(9).Sheet("Cloth", rows).Save(path);
    LogCapture log;
    EXPECT_EQ(ExcelRead::GetCloth(path).size(), 500u);
    EXPECT_LE(log.lines().size(), 22u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "more warnings in this sheet are not shown"));
}

}  // namespace
