// Fuzzes the workbook reader and every table reader: any bytes as an .xlsx must give records or an ExcelError.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "game/data/ExcelError.h"
#include "game/data/ExcelRead.h"
#include "game/data/XlsxWorkbook.h"

namespace {
// Writes each input to a temporary file, reads it as a workbook sheet by sheet, then hands the
// same file to every named table reader. The path holds the process id, so parallel fuzzers do not
// overwrite each other's file.
std::string TempPath() {
    static const std::string path = "/tmp/lk-fuzz-workbook-" + std::to_string(getpid()) + ".xlsx";
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = TempPath();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    try {
        game::XlsxWorkbook book(path);
        // At most 16 sheets are read, which bounds the time one input can take.
        for (int s = 0; s < book.SheetCount() && s < 16; ++s) book.ReadSheet(s);
    } catch (const game::ExcelError&) {
        return 0;
    }
    for (std::string_view name : game::ExcelRead::ReaderNames()) {
        // Caught per reader, so one rejecting the file does not keep the rest from running.
        try {
            game::ExcelRead::GetExcelJson(path, name);
        } catch (const game::ExcelError&) {
        }
    }
    return 0;
}
