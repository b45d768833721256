// One sheet as rows of cell texts; absent cells are empty texts.
#pragma once
#include <string>
#include <vector>

namespace game {

using ExcelRow = std::vector<std::string>;

struct ExcelTable {
    std::string sheetName;
    int columnNum = 0;  // one past the rightmost cell in any row
    int rowNum = 0;     // one past the last row
    std::vector<ExcelRow> rows;  // rowNum rows, each as long as its last non-empty cell (read past it: empty)
};

}  // namespace game
