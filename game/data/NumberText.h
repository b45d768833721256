// Locale-independent number parsing and printing for stored values, workbook cells and display texts.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class NumberText {
public:
    // Whole text must be the number; surrounding ASCII blanks and a leading '+' are allowed.
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    static std::optional<std::uint32_t> ParseUInt32(std::string_view text);
    // Finite numbers only: "nan" and "inf" are not numbers a workbook or the store would hold.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);

    static std::string ToString(std::int64_t value);
    // The shortest text that reads back as the same float, without an exponent for everyday magnitudes.
    static std::string ToString(float value);
    // A cell number the way a spreadsheet's general format shows it: 15 significant digits, no trailing zeros.
    static std::string CellNumber(double value);

    static std::string_view Trim(std::string_view text);
};

}  // namespace game
