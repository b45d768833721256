// Cell conversions; each one marks its column so an error names the cell.
#include "game/data/ExcelExtensions.h"

#include "engine/core/Log.h"
#include "game/data/ExcelError.h"
#include "game/data/NumberText.h"
#include "game/data/StringExtensions.h"

namespace game {
namespace {

// Turns one cell of a row into a number, flag or array through a single lookup that first stores
// the column in the shared current location, so a warning or failure raised next names that cell.
// A column outside the row, negative or past its end, reads as one static empty text; otherwise
// the reference points into the row and is good only while the row lives. Number conversions
// answer a bad cell with a warning and 0, array conversions answer an empty one with a warning and
// nullopt. File, sheet and row of the location must be set beforehand by the code that walks the
// sheet.
const std::string& At(const ExcelRow& row, int colum) {
    static const std::string empty;
    ExcelLocation::Current().column = colum;
    return colum >= 0 && static_cast<size_t>(colum) < row.size() ? row[static_cast<size_t>(colum)] : empty;
}

// A sheet full of bad cells says so a few times, not once per cell.
constexpr int kMaxWarningsPerSheet = 20;

void Warn(const char* message) {
    ExcelLocation& at = ExcelLocation::Current();
    // The count lives in the location, so replacing the location for a new sheet starts a new
    // quota. Warnings 1 to 20 are printed, the 21st prints the closing note, and later ones only
    // count.
    ++at.warnings;
    if (at.warnings > kMaxWarningsPerSheet + 1) return;
    if (at.warnings == kMaxWarningsPerSheet + 1) {
        engine::Log::Warningf("more warnings in this sheet are not shown ({})", at.Describe());
        return;
    }
    engine::Log::Warningf("{} ({})", message, at.Describe());
}

}  // namespace

const std::string& ExcelExtensions::Cell(const ExcelRow& row, int colum) { return At(row, colum); }

// The caller cannot tell a written 0 from a cell that failed to parse; only the log shows the
// difference.
std::int32_t ExcelExtensions::ToInt(const ExcelRow& row, int colum) {
    if (auto v = NumberText::ParseInt32(At(row, colum))) return *v;
    Warn(" ToInt array error -> row is empty");
    return 0;
}

std::uint32_t ExcelExtensions::ToUint(const ExcelRow& row, int colum) {
    if (auto v = NumberText::ParseUInt32(At(row, colum))) return *v;
    Warn("to uint array error -> row is empty");
    return 0;
}

float ExcelExtensions::ToFloat(const ExcelRow& row, int colum) {
    if (auto v = NumberText::ParseFloat(At(row, colum))) return *v;
    Warn(" ToFloat array error -> row is empty");
    return 0;
}

// An exact, case-sensitive comparison; any other text is false and gives no warning.
bool ExcelExtensions::ToBool(const ExcelRow& row, int colum, const std::string& compare) {
    return At(row, colum) == compare;
}

std::optional<std::vector<std::int32_t>> ExcelExtensions::ToIntArray(const ExcelRow& row, int colum, char split) {
    const std::string& text = At(row, colum);
    if (text.empty()) {
        Warn("ToIntArray error -> row is empty");
        return std::nullopt;
    }
    return StringExtensions::ToIntArray(text, split);
}

std::optional<std::vector<std::uint32_t>> ExcelExtensions::ToUintArray(const ExcelRow& row, int colum, char split) {
    const std::string& text = At(row, colum);
    if (text.empty()) {
        Warn("ToUintArray error -> row is empty");
        return std::nullopt;
    }
    return StringExtensions::ToUintArray(text, split);
}

std::optional<std::vector<float>> ExcelExtensions::ToFloatArray(const ExcelRow& row, int colum, char split) {
    const std::string& text = At(row, colum);
    if (text.empty()) {
        Warn("ToFloatArray error -> row is empty");
        return std::nullopt;
    }
    return StringExtensions::ToFloatArray(text, split);
}

std::optional<std::vector<std::string>> ExcelExtensions::ToStringArray(const ExcelRow& row, int colum, char split) {
    const std::string& text = At(row, colum);
    if (text.empty()) {
        Warn("ToStringArray -> row is empty");
        return std::nullopt;
    }
    return StringExtensions::Split(text, split);
}

bool ExcelExtensions::IsNullRow(const ExcelRow& row, int totalColum) {
    // Reads the cells directly, so the current column stays as it was. Cells beyond a short row
    // count as empty, while a cell holding only a space counts as filled.
    for (int c = 0; c < totalColum && static_cast<size_t>(c) < row.size(); ++c)
        if (!row[static_cast<size_t>(c)].empty()) return false;
    return true;
}

}  // namespace game
