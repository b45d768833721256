// Workbook reading: cell kinds from different writers, sheet order, counts, and broken files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/TempProfile.h"
#include "data/XlsxBuilder.h"
#include "game/data/ExcelError.h"
#include "game/data/ExcelRead.h"
#include "game/data/XlsxWorkbook.h"

using namespace lktest;
using game::ExcelError;
using game::ExcelRead;

namespace {

// Checks how workbook cells turn into texts and how unreadable workbooks are reported. The
// parameterised fixture runs the same cell test once with shared strings and once with inline
// strings, and both must give the same grid. The error tests start from a file that is no zip, a
// sheet index that does not exist, a missing file, and packages assembled directly with libzip.
// Those packages share valid workbook, relationship and string parts, so only the sheet part
// decides the reason expected.
class ExcelReadTest : public ::testing::TestWithParam<XlsxBuilder::Strings> {
protected:
    TempProfile tmp;
    std::string Path(const std::string& name) const { return tmp.dir + "/" + name; }
};

// Each row of the sheet covers a group of cell kinds, and the expected grid lists the results in
// the same order. A single expectation serves both string storage modes.
TEST_P(ExcelReadTest, CellKindsReadAsTheTextsASpreadsheetShows) {
    std::string path = Path("kinds.xlsx");
    // The sheet "First" stands in front so that index 1 has to select the second sheet rather than
    // whichever comes first.
    XlsxBuilder(GetParam())
        .Sheet("First", {{T("only")}})
        .Sheet("Kinds",
               {
                   {T("head"), T("B"), T("C")},
                   {T("plain 文字"), _(), T("after a gap")},
                   {R({"rich ", "runs"}), B(true), B(false)},
                   {N("12.5"), N("1"), N("-3")},
                   {N("0.001"), N("1.0000000000000001E-3"), N("0.30000000000000004")},
                   {N("3.0000000000000000"), N("-0"), N("123456789012")},
                   {F("cached text"), Err("#DIV/0!"), T("line_x000D_break")},
                   {},
                   {_(), _(), _(), T("far right")},
               })
        .Save(path);

    int columns = 0, rows = 0;
    // The call also fills columns and rows. The width of 4 comes from the last row alone, and the
    // height of 9 includes the empty row before it.
    game::ExcelTable t = ExcelRead::ReadExcel(path, columns, rows, 1);
    EXPECT_EQ(t.sheetName, "Kinds");
    EXPECT_EQ(columns, 4);
    EXPECT_EQ(rows, 9);
    // Numbers lose floating-point noise: 1.0000000000000001E-3 reads as 0.001, 0.30000000000000004
    // as 0.3, and -0 as 0. A formula gives its cached result, an error cell its error text, and
    // the escape _x000D_ a carriage return.
    std::vector<std::vector<std::string>> expected = {
        {"head", "B", "C", ""},
        {"plain 文字", "", "after a gap", ""},
        {"rich runs", "TRUE", "FALSE", ""},
        {"12.5", "1", "-3", ""},
        {"0.001", "0.001", "0.3", ""},
        {"3", "0", "123456789012", ""},
        {"cached text", "#DIV/0!", "line\rbreak", ""},
        {"", "", "", ""},
        {"", "", "", "far right"},
    };
    // Rows end at their last cell; read as a grid, the gaps are empty texts.
    for (auto& row : t.rows) row.resize(static_cast<size_t>(columns));
    EXPECT_EQ(t.rows, expected);
    EXPECT_EQ(ExcelRead::ReadExcel(path, columns, rows, 0).rows[0][0], "only");
}

// The generator gives each run a readable name suffix instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Writers, ExcelReadTest,
                         ::testing::Values(XlsxBuilder::Strings::Shared, XlsxBuilder::Strings::Inline),
                         [](const auto& info) { return info.param == XlsxBuilder::Strings::Shared ? "Shared" : "Inline"; });

TEST(ExcelReadErrors, BrokenWorkbooksNameTheFileAndTheReason) {
    TempProfile tmp;
    std::string junk = tmp.dir + "/junk.xlsx";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the reader opens the file.
    std::ofstream(junk) << "not a zip at all";
    std::string good = tmp.dir + "/good.xlsx";
    XlsxBuilder().Sheet("A", {{T("x")}}).Save(good);
    int c = 0, r = 0;
    try {
        ExcelRead::ReadExcel(junk, c, r, 0);
        // FAIL leaves the test at once, so the later checks run only if the reader threw.
        FAIL() << "a non-workbook must not read";
    } catch (const ExcelError& e) {
        EXPECT_EQ(e.file, "junk.xlsx");
        EXPECT_NE(std::string(e.what()).find("cannot open the workbook"), std::string::npos) << e.what();
    }
    try {
        // The workbook has a single sheet at index 0, so index 3 is out of range. The error keeps
        // the index that was asked for.
        ExcelRead::ReadExcel(good, c, r, 3);
        FAIL() << "a missing sheet must not read";
    } catch (const ExcelError& e) {
        EXPECT_EQ(e.sheet, 3);
        EXPECT_NE(std::string(e.what()).find("has no sheet 3"), std::string::npos) << e.what();
    }
    EXPECT_THROW(ExcelRead::ReadExcel(tmp.dir + "/missing.xlsx", c, r, 0), ExcelError);
}

// Hand-made packages with damaged parts: each is refused with a reason, never read as garbage.
TEST(ExcelReadErrors, DamagedPartsAreRefusedWithAReason) {
    const std::string wb =
        R"(<workbook xmlns:r="r"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    // The two targets are written differently on purpose of coverage: the sheet's is relative to
    // the xl folder, the string table's is absolute from the package root. Both must resolve for
    // the cases below to reach their own damage.
    const std::string rels = R"(<Relationships><Relationship Id="rId1" Type="x/worksheet" Target="worksheets/sheet1.xml"/>)"
                             R"(<Relationship Id="rId2" Type="x/sharedStrings" Target="/xl/sharedStrings.xml"/></Relationships>)";
    // With one entry, shared string 0 is valid and 7 is past the end.
    const std::string sst = R"(<sst><si><t>only</t></si></sst>)";
    // Each sheet carries one kind of damage, and the reason is matched as a part of the error
    // text.
    struct Case {
        const char* what;
        std::string sheet;
        const char* reason;
    } cases[] = {
        {"truncated sheet", R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c>)", "is not XML"},
        {"shared string past the end", R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>7</v></c></row></sheetData></worksheet>)",
         "shared string '7' does not exist"},
        {"cell of another row", R"(<worksheet><sheetData><row r="1"><c r="A2"><v>1</v></c></row></sheetData></worksheet>)",
         "bad cell reference 'A2'"},
        {"row past the sheet's limit", R"(<worksheet><sheetData><row r="9999999"><c><v>1</v></c></row></sheetData></worksheet>)",
         "bad row number"},
        {"column past the limit", R"(<worksheet><sheetData><row r="1"><c r="ZZZZ1"><v>1</v></c></row></sheetData></worksheet>)",
         "bad cell reference"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProfile tmp;
        std::string path = tmp.dir + "/raw.xlsx";
        int err = 0;
        zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        ASSERT_NE(z, nullptr);
        // The last argument 0 leaves the buffers owned by this test, and libzip reads them only
        // when the archive is closed. The strings must therefore outlive zip_close, which they do
        // because they are declared outside this loop.
        for (auto [name, data] : {std::pair<const char*, const std::string*>{"xl/workbook.xml", &wb},
                                  {"xl/_rels/workbook.xml.rels", &rels}, {"xl/sharedStrings.xml", &sst},
                                  {"xl/worksheets/sheet1.xml", &c.sheet}})
            zip_file_add(z, name, zip_source_buffer(z, data->data(), data->size(), 0), ZIP_FL_OVERWRITE);
        // Closing is what writes the file, so it has to succeed before the reader gets the path.
        ASSERT_EQ(zip_close(z), 0);
        int columns = 0, rows = 0;
        try {
            ExcelRead::ReadExcel(path, columns, rows, 0);
            ADD_FAILURE() << "read without an error";
        } catch (const ExcelError& e) {
            EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
