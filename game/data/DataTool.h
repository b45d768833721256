// Workbook words to enumerations, and the display form of currency amounts.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/Enums.h"

namespace game {

class DataTool {
public:
    static Currency StringToCurrency(std::string_view str);
    static Room StringToRoom(std::string_view str);
    static DecorationFunc StringToDecorationFunc(std::string_view str);
    static FoodType StringToDish(std::string_view str);
    static DishSystem StringToDishSystem(std::string_view str);
    static TaskType StringToTaskType(std::string_view str);

    // In the current language's units ("万", "亿" or "K", "M", "B" …); the home screen passes digit 2.
    static std::string FormatCurrency(std::int64_t num, int digit);
    static std::string FormatCurrency(std::int64_t num, int digit, Language language);
    // Halves go up: floor(0.5 + value * 10^digits) / 10^digits, in single precision.
    static float Round(float value, int digits);

    static constexpr std::string_view unitListCH[] = {"", "万", "亿"};
    static constexpr std::string_view unitListEN[] = {"", "K", "M", "B", "T", "aa", "ab", "ac", "ad"};
};

}  // namespace game
