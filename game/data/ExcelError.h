// A workbook that cannot be read: names the file, sheet, row and column (0-based, -1 when not known).
#pragma once
#include <stdexcept>
#include <string>

namespace game {

class ExcelError : public std::runtime_error {
public:
    ExcelError(std::string file, int sheet, std::string sheetName, int row, int column, std::string reason);

    std::string file;
    int sheet;
    std::string sheetName;
    int row;
    int column;
    std::string reason;
};

// Where the reader is, so a conversion deep inside a row can say which cell failed.
struct ExcelLocation {
    std::string file;
    int sheet = -1;
    std::string sheetName;
    int row = -1;
    int column = -1;
    int warnings = 0;  // warnings given for this sheet so far

    static ExcelLocation& Current();
    // The location as text: "DataCH.xlsx, sheet 1 (Dish), row 4, column 8".
    std::string Describe() const;
    [[noreturn]] void Fail(const std::string& reason) const;
};

// Spreadsheet column name of a 0-based index: 0 -> "A", 27 -> "AB".
std::string ExcelColumnName(int column);

}  // namespace game
