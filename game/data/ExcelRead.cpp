// Opening sheets, walking rows under an end rule, reader dispatch by name, and the font character set.
#include "game/data/ExcelRead.h"

#include "engine/core/Log.h"

#include <filesystem>

#include "game/data/ExcelError.h"
#include "game/data/ExcelExtensions.h"
#include "game/data/XlsxWorkbook.h"

namespace game {
namespace {

// Punctuation as Unicode's P* categories have it, for the scripts our texts use.
bool IsPunctuation(char32_t c) {
    // The ASCII signs $ + < = > ^ ` | ~ are symbols, not punctuation, in Unicode, so they fall to
    // the default.
    if (c < 0x80) {
        switch (c) {
            case '!': case '"': case '#': case '%': case '&': case '\'': case '(': case ')': case '*': case ',':
            case '-': case '.': case '/': case ':': case ';': case '?': case '@': case '[': case '\\': case ']':
            case '_': case '{': case '}':
                return true;
            default:
                return false;
        }
    }
    switch (c) {
        case 0xA1: case 0xA7: case 0xAB: case 0xB6: case 0xB7: case 0xBB: case 0xBF: case 0x30FB: case 0x3030:
        case 0x303D: case 0xFF3F: case 0xFF5B: case 0xFF5D:
            return true;
        default:
            break;
    }
    // The gaps are deliberate: U+2044 and U+2052 are math symbols, and U+FF04 and U+FF0B are the
    // full-width dollar and plus signs.
    return (c >= 0x2010 && c <= 0x2027) || (c >= 0x2030 && c <= 0x205E && c != 0x2044 && c != 0x2052) ||
           (c >= 0x3001 && c <= 0x3003) || (c >= 0x3008 && c <= 0x3011) || (c >= 0x3014 && c <= 0x301F) ||
           (c >= 0xFF01 && c <= 0xFF03) || (c >= 0xFF05 && c <= 0xFF0A) || (c >= 0xFF0C && c <= 0xFF0F) ||
           c == 0xFF1A || c == 0xFF1B || c == 0xFF1F || c == 0xFF20 || (c >= 0xFF3B && c <= 0xFF3D) ||
           (c >= 0xFF5F && c <= 0xFF65);
}

// Next code point of UTF-8 text; malformed bytes come back as themselves and are never collected.
char32_t NextCodePoint(std::string_view s, size_t& i, size_t& length) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the sequence length; a stray continuation byte counts as
    // one byte, so the caller still moves on.
    length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the text is taken as a single byte, which keeps the loop
    // below from reading past the end.
    if (i + length > s.size()) length = 1;
    char32_t cp = 0xFFFD;
    if (length == 1) {
        if (b < 0x80) cp = b;
    } else {
        cp = b & (0x7F >> length);
        // Each further byte adds six bits. E4 B8 AD has length 3: E4 & 0x0F is 4, adding 0x38
        // gives 0x138, adding 0x2D gives U+4E2D.
        for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    i += length;
    return cp;
}

}  // namespace

ExcelTable ExcelRead::ReadExcel(const std::string& filePath, int& columnNum, int& rowNum, int table) {
    // The workbook is opened anew on each call, so reading several tables of one file opens it
    // several times.
    XlsxWorkbook workbook(filePath);
    ExcelTable sheet = workbook.ReadSheet(table);
    columnNum = sheet.columnNum;
    rowNum = sheet.rowNum;
    return sheet;
}

void ExcelRead::ForEachRow(const std::string& filePath, int table, EndRule end,
                           const std::function<void(const ExcelRow& row, int position)>& build) {
    int columnNum = 0, rowNum = 0;
    ExcelTable sheet = ReadExcel(filePath, columnNum, rowNum, table);
    ExcelLocation& at = ExcelLocation::Current();
    // Set only after the sheet has been read, because its name comes from there. The omitted
    // warning count starts at 0, giving each sheet its own quota. The location is shared, so a
    // build callback must not start another walk: that would overwrite and then clear this one's
    // place.
    at = ExcelLocation{std::filesystem::path(filePath).filename().string(), table, sheet.sheetName, -1, -1};
    // Forget the place when the sheet is done, also when a cell stopped it.
    struct Forget {
        ExcelLocation& at;
        ~Forget() { at = ExcelLocation{}; }
    } forget{at};
    int position = 0;
    // The table ends at this row; rows with data after it are not read, which is worth a warning: a blank
    // line typed into the middle of a table would otherwise drop everything below it without a word.
    auto warnIfMoreBelow = [&](int r) {
        // Blank rows after the end are harmless; the first filled one triggers a single warning.
        // The column is reset so the message points at the ending row, not at a cell.
        for (int later = r + 1; later < rowNum; ++later) {
            if (ExcelExtensions::IsNullRow(sheet.rows[static_cast<size_t>(later)], columnNum)) continue;
            at.column = -1;
            engine::Log::Warningf("row {} ends the table, so the rows from {} on are not read ({})", r, later,
                                  at.Describe());
            return;
        }
    };
    // Row 0 holds the headings and is not passed to the callback.
    for (int r = 1; r < rowNum; ++r) {
        const ExcelRow& row = sheet.rows[static_cast<size_t>(r)];
        at.row = r;
        at.column = -1;
        // Only the first cell decides here, so a row with an empty key ends the table even if its
        // other cells are filled. The size test must come before row[0].
        if (end == EndRule::StopAtKey) {
            if (row.empty() || row[0].empty()) {
                warnIfMoreBelow(r);
                break;
            }
        } else if (ExcelExtensions::IsNullRow(row, columnNum)) {
            if (end == EndRule::Stop) {
                warnIfMoreBelow(r);
                break;
            }
            continue;
        }
        // The position advances only for rows that are built: with row 2 blank under Skip, rows 1
        // and 3 get positions 0 and 1.
        build(row, position++);
    }
}

const std::vector<std::string_view>& ExcelRead::ReaderNames() {
    // Keep this list in step with the comparisons in GetExcelJson; nothing ties the two together.
    static const std::vector<std::string_view> names = {"Staff", "Crop",  "SignIn",   "Guest",          "Decoration",
                                                       "Task",  "Restaurant", "Language", "Dish", "Cloth",
                                                       "PayAward", "DecorationPart", "OnLineAward"};
    return names;
}

// Names match exactly, including case. A known reader whose sheet has no data rows gives an empty
// array, which differs from the nullopt of an unknown name. An ExcelError from a reader passes
// through to the caller.
std::optional<engine::Json> ExcelRead::GetExcelJson(const std::string& filePath, std::string_view name) {
    if (name == "Staff") return engine::Json(GetStaff(filePath));
    if (name == "Crop") return engine::Json(GetCrop(filePath));
    if (name == "SignIn") return engine::Json(GetSignIn(filePath));
    if (name == "Guest") return engine::Json(GetGuest(filePath));
    if (name == "Decoration") return engine::Json(GetDecoration(filePath));
    if (name == "Task") return engine::Json(GetTask(filePath));
    if (name == "Restaurant") return engine::Json(GetRestaurant(filePath));
    if (name == "Language") return engine::Json(GetLanguageData(filePath));
    if (name == "Dish") return engine::Json(GetDish(filePath));
    if (name == "Cloth") return engine::Json(GetCloth(filePath));
    if (name == "PayAward") return engine::Json(GetPayAward(filePath));
    if (name == "DecorationPart") return engine::Json(GetDecorationPartData(filePath));
    if (name == "OnLineAward") return engine::Json(GetOnLineAward(filePath));
    return std::nullopt;
}

void ExcelRead::GetExcelChars(const std::string& filePath, std::string& chars) {
    int columnNum = 0, rowNum = 0;
    // Goes around ForEachRow, so the heading row and rows after a table's end are scanned too.
    ExcelTable sheet = ReadExcel(filePath, columnNum, rowNum, 0);
    for (const ExcelRow& row : sheet.rows) {
        for (const std::string& cell : row) {
            for (size_t i = 0; i < cell.size();) {
                size_t start = i, length = 0;
                // This call advances i, which is why the loop has no step of its own and the
                // continues below cannot stall it.
                char32_t c = NextCodePoint(cell, i, length);
                if (c == '\n' || c == '\r' || (c >= '0' && c <= '9')) continue;
                if (!IsPunctuation(c) && !(c >= 0x4E00 && c <= 0x9FBB)) continue;
                std::string_view utf8(cell.data() + start, length);
                // Characters already in the caller's text are not added again, so one string can
                // be passed through several workbooks to gather their union.
                if (chars.find(utf8) == std::string::npos) chars.append(utf8);
            }
        }
    }
}

}  // namespace game
