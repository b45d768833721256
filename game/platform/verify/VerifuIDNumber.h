// The local checks of a resident ID number (format, province, birth date, check character) and of a real name.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace game {

class VerifuIDNumber {
public:
    // The first two digits of a valid 18-character number.
    static const std::array<std::string_view, 35> provinceCode;
    // Weights of the first 17 digits (ISO 7064 MOD 11-2).
    static constexpr std::array<int, 17> power = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    // The check character for each remainder 0..10.
    static constexpr std::array<char, 11> refNumber = {'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};

    // 2 to 10 characters, each from U+4E00 to U+9FA5.
    static bool IsCN(std::string_view strInput);
    // An 18-character number (pattern, province, date, check character) or a 15-character one.
    static bool isValidIdNo(std::string_view idNo);
    static bool CheckIDCard15(std::string_view idNumber);
    static bool isIdNoPattern(std::string_view idNo);
    static bool isValidProvinceId(std::string_view provinceId);
    // "yyyy-MM-dd" naming a real calendar day.
    static bool isValidDate(std::string_view inDate);
    // The check character of the first 17 digits; '\0' when one of them is not a digit.
    static char sumPower(std::string_view cardIdArray);
    // The 18th character is the right check character (a lower-case x counts as X).
    static bool checkIdNoLastNum(std::string_view idNo);
};

}  // namespace game
