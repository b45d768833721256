// Committed workbooks from a writing library and from an office suite read alike (their XML differs a lot).
#include <gtest/gtest.h>

#include "game/data/ExcelExtensions.h"
#include "game/data/ExcelRead.h"
#include "game/data/StringExtensions.h"

namespace {

class ExcelFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(ExcelFixture, ReadsTheSameCellsAsOtherReaders) {
    std::string path = std::string(LK_SOURCE_DIR) + "/tests/fixtures/xlsx/" + GetParam();
    int columns = 0, rows = 0;
    game::ExcelTable t = game::ExcelRead::ReadExcel(path, columns, rows, 1);
    EXPECT_EQ(t.sheetName, "Kinds");
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(rows, 7);
    // The same texts xlsx2csv prints for these workbooks.
    std::vector<std::vector<std::string>> expected = {
        {"text", "number", "more"}, {"硬币", "12.5", "1"}, {"1,2000", "-3", "0.001"}, {"rich text", "0.3", "TRUE"},
        {"ab", "123456789", ""},    {"", "", ""},         {"硬币,100,30%;粮票,5,05%", "", "2000"},
    };
    // Rows end at their last cell; read as a grid, the gaps are empty texts.
    for (auto& row : t.rows) row.resize(static_cast<size_t>(columns));
    EXPECT_EQ(t.rows, expected);
    EXPECT_EQ(game::ExcelExtensions::ToInt(t.rows[6], 2), 2000);
    EXPECT_FLOAT_EQ(game::ExcelExtensions::ToFloat(t.rows[1], 1), 12.5f);
    EXPECT_EQ(game::StringExtensions::ToIntArray(t.rows[2][0], ','), (std::vector<int>{1, 2000}));
    EXPECT_EQ(game::ExcelRead::ReadExcel(path, columns, rows, 0).rows[1][0], "1");
}

INSTANTIATE_TEST_SUITE_P(Writers, ExcelFixture, ::testing::Values("writer.xlsx", "office.xlsx"),
                         [](const auto& info) { return std::string(info.param).substr(0, 6); });

}  // namespace
