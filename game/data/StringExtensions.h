// Cell-text conversions shared by the workbook readers: splitting and number arrays.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class StringExtensions {
public:
    // Split at every separator; an empty text gives one empty piece.
    static std::vector<std::string> Split(std::string_view text, char split);
    static std::vector<std::string> Split(std::string_view text, std::string_view split);
    // A bad piece raises an ExcelError at the reader's current cell.
    static std::vector<std::int32_t> ToIntArray(std::string_view text, char split);
    static std::vector<std::uint32_t> ToUintArray(std::string_view text, char split);
    static std::vector<float> ToFloatArray(std::string_view text, char split);
    static std::int32_t ToInt(std::string_view piece);
    static std::int64_t ToLong(std::string_view piece);
};

}  // namespace game
