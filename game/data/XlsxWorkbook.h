// A read-only .xlsx workbook: sheets in workbook order, found through the relationships, cells as texts.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/data/ExcelTable.h"

namespace game {

class XlsxWorkbook {
public:
    // Throws ExcelError when the file is not a readable workbook.
    explicit XlsxWorkbook(const std::string& path);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    int SheetCount() const { return static_cast<int>(sheets_.size()); }
    const std::string& SheetName(int index) const { return sheets_.at(static_cast<size_t>(index)).name; }
    // The sheet at `index` in the workbook's order; throws ExcelError when there is none.
    ExcelTable ReadSheet(int index);

    const std::string& path() const { return path_; }

private:
    struct Sheet {
        std::string name;
        std::string part;  // zip entry, e.g. "xl/worksheets/sheet1.xml"
    };
    std::string ReadPart(const std::string& part, bool required);
    void LoadSharedStrings(const std::string& part);
    [[noreturn]] void Fail(int sheet, const std::string& reason) const;

    std::string path_;
    std::string fileName_;
    struct Zip;
    std::unique_ptr<Zip> zip_;
    std::vector<Sheet> sheets_;
    std::vector<std::string> sharedStrings_;
};

}  // namespace game
