// Conversions of one cell of a row: numbers with a logged 0 on a bad cell, arrays, flags and the empty-row test.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/ExcelTable.h"

namespace game {

class ExcelExtensions {
public:
    // The cell text; "" past the end of the row.
    static const std::string& Cell(const ExcelRow& row, int colum);

    static std::int32_t ToInt(const ExcelRow& row, int colum);
    static std::uint32_t ToUint(const ExcelRow& row, int colum);
    static float ToFloat(const ExcelRow& row, int colum);
    static bool ToBool(const ExcelRow& row, int colum, const std::string& compare);
    // An empty cell gives no array (with a warning); a bad piece raises an ExcelError.
    static std::optional<std::vector<std::int32_t>> ToIntArray(const ExcelRow& row, int colum, char split);
    static std::optional<std::vector<std::uint32_t>> ToUintArray(const ExcelRow& row, int colum, char split);
    static std::optional<std::vector<float>> ToFloatArray(const ExcelRow& row, int colum, char split);
    static std::optional<std::vector<std::string>> ToStringArray(const ExcelRow& row, int colum, char split);
    static bool IsNullRow(const ExcelRow& row, int totalColum);
};

}  // namespace game
