// Workbook reading errors and the reader's current cell.
#include "game/data/ExcelError.h"

namespace game {

// Builds error messages that point to a workbook cell. An ExcelLocation holds the current
// position, Describe words the parts that are set, and Fail throws them with a reason as an
// ExcelError.
std::string ExcelColumnName(int column) {
    std::string name;
    // Letters have no zero digit, hence the minus one at each step: column 27 starts as 28, gives
    // B, then A, so "AB".
    for (int c = column + 1; c > 0; c = (c - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
    return name;
}

std::string ExcelLocation::Describe() const {
    std::string text = file.empty() ? std::string("workbook") : file;
    if (sheet >= 0) {
        text += ", sheet " + std::to_string(sheet);
        if (!sheetName.empty()) text += " (" + sheetName + ")";
    }
    if (row >= 0) text += ", row " + std::to_string(row);
    if (column >= 0) text += ", column " + std::to_string(column) + " (" + ExcelColumnName(column) + std::to_string(row + 1) + ")";
    return text;
}

ExcelError::ExcelError(std::string file_, int sheet_, std::string sheetName_, int row_, int column_, std::string reason_)
    : std::runtime_error(ExcelLocation{file_, sheet_, sheetName_, row_, column_}.Describe() + ": " + reason_),
      file(std::move(file_)),
      sheet(sheet_),
      sheetName(std::move(sheetName_)),
      row(row_),
      column(column_),
      reason(std::move(reason_)) {}

ExcelLocation& ExcelLocation::Current() {
    // Each thread has its own location, so parallel readers do not overwrite each other's
    // position.
    thread_local ExcelLocation location;
    return location;
}

void ExcelLocation::Fail(const std::string& reason) const { throw ExcelError(file, sheet, sheetName, row, column, reason); }

}  // namespace game
