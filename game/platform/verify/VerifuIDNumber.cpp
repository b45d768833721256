// Resident ID numbers: both lengths, with the patterns the identity window has always used.
#include "game/platform/verify/VerifuIDNumber.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/platform/Regex.h"

namespace game {

// Judges by form alone whether a name and a resident ID number are plausible, without asking any
// service. isValidIdNo picks the route by length: 15 characters go to CheckIDCard15, 18 go through
// pattern, province, date and check character in turn, and any other length is refused. The
// helpers are public and test their own input, so they can also be called alone.
const std::array<std::string_view, 35> VerifuIDNumber::provinceCode = {
    "11", "12", "13", "14", "15", "21", "22", "23", "31", "32", "33", "34", "35", "36", "37", "41", "42", "43",
    "44", "45", "46", "50", "51", "52", "53", "54", "61", "62", "63", "64", "65", "71", "81", "82", "91",
};

namespace {

bool AllDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Callers make sure of digits first: from_chars stops at the first other character, so "1a" would
// give 1, and -1 comes back only when nothing could be read.
int Number(std::string_view s) {
    int v = -1;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

bool RealDay(int year, int month, int day) { return engine::DateTime::TryFromCalendar(year, month, day).has_value(); }

}  // namespace

bool VerifuIDNumber::IsCN(std::string_view strInput) {
    static const engine::Regex name("^[一-龥]{2,10}$");
    return name.IsMatch(strInput);
}

bool VerifuIDNumber::isValidIdNo(std::string_view idNo) {
    if (idNo.size() == 15) return CheckIDCard15(idNo);
    if (idNo.size() != 18) return false;
    // The pattern does not know month lengths: a birth part of 19900230 passes it, and is refused
    // only as the date 1990-02-30.
    return isIdNoPattern(idNo) && isValidProvinceId(idNo.substr(0, 2)) &&
           isValidDate(std::string(idNo.substr(6, 4)) + "-" + std::string(idNo.substr(10, 2)) + "-" +
                       std::string(idNo.substr(12, 2))) &&
           checkIdNoLastNum(idNo);
}

bool VerifuIDNumber::CheckIDCard15(std::string_view idNumber) {
    if (idNumber.size() != 15 || !AllDigits(idNumber)) return false;
    std::int64_t n = 0;
    auto [p, ec] = std::from_chars(idNumber.data(), idNumber.data() + idNumber.size(), n);
    // The bound is the smallest 15-digit number, so a leading zero is refused.
    if (ec != std::errc() || n < 100'000'000'000'000LL) return false;
    // The x between codes keeps a search from matching across two of them; 45 and 54 side by side
    // would otherwise let 55 through.
    static constexpr std::string_view address =
        "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";
    if (address.find(idNumber.substr(0, 2)) == std::string_view::npos) return false;
    // "yyMMdd": every 15-character number was issued to someone born in the 1900s.
    return RealDay(1900 + Number(idNumber.substr(6, 2)), Number(idNumber.substr(8, 2)), Number(idNumber.substr(10, 2)));
}

// The first alternative takes 15 digits, the second 18 characters with a year from 1800 to 1999 or
// 2000 to 3999. isValidIdNo only sends 18 characters here.
bool VerifuIDNumber::isIdNoPattern(std::string_view idNo) {
    static const engine::Regex pattern(
        R"((^[1-9]\d{5}\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}$)|)"
        R"((^[1-9]\d{5}(18|19|([23]\d))\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}[0-9Xx]$))");
    return pattern.IsMatch(idNo);
}

bool VerifuIDNumber::isValidProvinceId(std::string_view provinceId) {
    return std::find(provinceCode.begin(), provinceCode.end(), provinceId) != provinceCode.end();
}

bool VerifuIDNumber::isValidDate(std::string_view inDate) {
    if (inDate.size() != 10 || inDate[4] != '-' || inDate[7] != '-') return false;
    std::string_view y = inDate.substr(0, 4), m = inDate.substr(5, 2), d = inDate.substr(8, 2);
    if (!AllDigits(y) || !AllDigits(m) || !AllDigits(d)) return false;
    return RealDay(Number(y), Number(m), Number(d));
}

// Seventeen ones add up to the sum of the weights, 100; 100 % 11 is 1, and refNumber[1] gives '0'.
char VerifuIDNumber::sumPower(std::string_view cardIdArray) {
    if (cardIdArray.size() < 17 || !AllDigits(cardIdArray.substr(0, 17))) return '\0';
    int sum = 0;
    for (size_t i = 0; i < 17; ++i) sum += (cardIdArray[i] - '0') * power[i];
    return refNumber[sum % 11];
}

bool VerifuIDNumber::checkIdNoLastNum(std::string_view idNo) {
    if (idNo.size() != 18) return false;
    char want = sumPower(idNo);
    char last = idNo[17] == 'x' ? 'X' : idNo[17];
    return want != '\0' && last == want;
}

}  // namespace game
