// xlsx-dump: a workbook as tab-separated text, one block per sheet, for reviewing workbook changes in git diff.
#include <cstdio>
#include <string>

#include "game/data/ExcelError.h"
#include "game/data/XlsxWorkbook.h"

namespace {

// One cell per field: tabs, line breaks and backslashes are written as escapes so a row stays one line.
std::string Escape(const std::string& cell) {
    std::string out;
    for (char c : cell) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fprintf(argc == 2 ? stdout : stderr,
                     "Usage: xlsx-dump WORKBOOK.xlsx\n"
                     "Prints every sheet as tab-separated rows under a \"== sheet N: name\" line.\n");
        return argc == 2 ? 0 : 2;
    }
    try {
        game::XlsxWorkbook workbook(argv[1]);
        for (int s = 0; s < workbook.SheetCount(); ++s) {
            game::ExcelTable table = workbook.ReadSheet(s);
            std::printf("%s== sheet %d: %s (%d columns, %d rows)\n", s ? "\n" : "", s, table.sheetName.c_str(),
                        table.columnNum, table.rowNum);
            for (const game::ExcelRow& row : table.rows) {
                size_t used = row.size();
                while (used > 0 && row[used - 1].empty()) --used;  // trailing empty cells add nothing
                std::string line;
                for (size_t c = 0; c < used; ++c) {
                    if (c) line += '\t';
                    line += Escape(row[c]);
                }
                std::printf("%s\n", line.c_str());
            }
        }
    } catch (const game::ExcelError& e) {
        std::fprintf(stderr, "xlsx-dump: %s\n", e.what());
        return 1;
    }
    return 0;
}
