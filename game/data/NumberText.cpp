// Number parsing and printing through from_chars / to_chars, so the C locale never changes a value.
#include "game/data/NumberText.h"

#include <charconv>
#include <cmath>

namespace game {
namespace {

// Converts between numbers and text without exceptions or locale. The Parse functions share
// ParseWith, which trims, drops one leading '+' and then requires from_chars to use up the rest,
// giving nullopt on failure. The printing functions write into a stack buffer with to_chars and
// copy the used part into a string.
template <class T>
std::optional<T> ParseWith(std::string_view text) {
    text = NumberText::Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes no '+', so it is removed by hand; without this test "+-5" would then
        // pass as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error code catches overflow, such as 3000000000 for an int32, and the end pointer
    // catches trailing text, such as "12abc", where from_chars stops after 12.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" for floating types, so they are refused here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

}  // namespace

// The result is a view into the caller's text and is valid only as long as that text.
std::string_view NumberText::Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::int64_t> NumberText::ParseInt64(std::string_view text) { return ParseWith<std::int64_t>(text); }
std::optional<std::int32_t> NumberText::ParseInt32(std::string_view text) { return ParseWith<std::int32_t>(text); }
std::optional<std::uint32_t> NumberText::ParseUInt32(std::string_view text) {
    // from_chars would read "-1" as an error anyway, but say so plainly.
    if (!Trim(text).empty() && Trim(text).front() == '-') return std::nullopt;
    return ParseWith<std::uint32_t>(text);
}
std::optional<float> NumberText::ParseFloat(std::string_view text) { return ParseWith<float>(text); }
std::optional<double> NumberText::ParseDouble(std::string_view text) { return ParseWith<double>(text); }

std::string NumberText::ToString(std::int64_t value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

std::string NumberText::ToString(float value) {
    char buf[64];
    float magnitude = std::fabs(value);
    // Fixed form without a precision still prints the shortest digits, so 0.1f gives "0.1". The
    // limits keep the text well within the buffer; 1e20f goes to general form and prints "1e+20".
    auto fmt = (magnitude == 0 || (magnitude >= 1e-6f && magnitude < 1e15f)) ? std::chars_format::fixed
                                                                             : std::chars_format::general;
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, fmt);
    return std::string(buf, end);
}

std::string NumberText::CellNumber(double value) {
    if (value == 0) return "0";  // also for -0
    char buf[64];
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 prints "0.3".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string text(buf, end);
    // "1e+15" style only where a spreadsheet would switch too; small and mid numbers stay plain.
    if (text.find('e') != std::string::npos && std::fabs(value) >= 1e-9 && std::fabs(value) < 1e15) {
        // General form turns to an exponent below 0.0001. 0.00001 first gives "1e-05", is printed
        // again as "0.000010000000000", and loses its trailing zeros to become "0.00001".
        auto [fend, fec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 15);
        text.assign(buf, fend);
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0') text.pop_back();
            if (text.back() == '.') text.pop_back();
        }
    }
    return text;
}

}  // namespace game
