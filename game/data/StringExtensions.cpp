// Splits and number arrays; bad pieces stop the sheet with the cell named.
#include "game/data/StringExtensions.h"

#include "game/data/ExcelError.h"
#include "game/data/NumberText.h"

namespace game {

// Cuts cell text into pieces and turns them into numbers, stopping at the first piece that does
// not parse. The array readers all go through Split, whose single-character form wraps the
// character in a view and calls the string form. Since Split returns at least one piece, an empty
// text still sends one empty piece to the parser and no array comes back empty.
std::vector<std::string> StringExtensions::Split(std::string_view text, char split) {
    return Split(text, std::string_view(&split, 1));
}

std::vector<std::string> StringExtensions::Split(std::string_view text, std::string_view split) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        // An empty separator counts as not found, giving the whole text as one piece; searching
        // for it would match without advancing. With ',' the text "a,,b," gives "a", "", "b" and
        // "".
        size_t at = split.empty() ? std::string_view::npos : text.find(split, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + split.size();
    }
}

std::int32_t StringExtensions::ToInt(std::string_view piece) {
    auto v = NumberText::ParseInt32(piece);
    // Fail has to leave by exception, because the next line dereferences the optional unchecked.
    if (!v) ExcelLocation::Current().Fail("string to int error ->>>" + std::string(piece));
    return *v;
}

std::int64_t StringExtensions::ToLong(std::string_view piece) {
    auto v = NumberText::ParseInt64(piece);
    if (!v) ExcelLocation::Current().Fail("string to long error ->>>" + std::string(piece));
    return *v;
}

std::vector<std::int32_t> StringExtensions::ToIntArray(std::string_view text, char split) {
    std::vector<std::int32_t> out;
    for (const std::string& piece : Split(text, split)) out.push_back(ToInt(piece));
    return out;
}

std::vector<std::uint32_t> StringExtensions::ToUintArray(std::string_view text, char split) {
    std::vector<std::uint32_t> out;
    for (const std::string& piece : Split(text, split)) {
        auto v = NumberText::ParseUInt32(piece);
        if (!v) ExcelLocation::Current().Fail("string to uint error ->>>" + piece);
        out.push_back(*v);
    }
    return out;
}

std::vector<float> StringExtensions::ToFloatArray(std::string_view text, char split) {
    std::vector<float> out;
    for (const std::string& piece : Split(text, split)) {
        auto v = NumberText::ParseFloat(piece);
        if (!v) ExcelLocation::Current().Fail("number format error ->>>" + piece);
        out.push_back(*v);
    }
    return out;
}

}  // namespace game
