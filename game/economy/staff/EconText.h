// Small number texts the staff and decoration screens share.
#pragma once
#include <cmath>
#include <string>

#include <fmt/format.h>

namespace game::EconText {

// A number with at most two decimals and no trailing zeros: 1.5 -> "1.5", 2.0 -> "2".
inline std::string Number(double value) {
    double v = std::round(value * 100.0) / 100.0;
    std::string s = fmt::format("{:.2f}", v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// A fraction as a percent number without the sign: 0.05 -> "5", 0.025 -> "2.5". The float is read at its
// shortest decimal form first, so 0.07f shows as 7 and not 7.000000298.
inline std::string Percent(float fraction) {
    return Number(std::stod(fmt::format("{}", fraction)) * 100.0);
}

}  // namespace game::EconText
