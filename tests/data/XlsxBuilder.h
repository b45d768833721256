// Writes small .xlsx workbooks for tests, with the XML shapes different writers produce.
#pragma once
#include <zip.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace lktest {

// Collects sheets in memory and writes them as a zip of XML parts. Tests build rows from the
// one-cell helper functions, add sheets with chained calls and finish with Save. Save renders the
// sheets first, because rendering also fills the shared string list, and then writes the parts
// that tie everything together. A cell's address comes only from its place in the nested vectors.
// Plain text, rich runs, formula results and sheet names are escaped; numbers, error codes and raw
// sheets go into the XML exactly as given.
struct XCell {
    enum class Kind { Absent, Text, Number, Bool, FormulaText, Rich, Error };
    // An absent cell has no parts. The other kinds need exactly one, read as parts[0], except rich
    // text, which may have any number of runs.
    Kind kind = Kind::Absent;
    std::vector<std::string> parts;  // the text, the number as written, or the rich-text runs
};

inline XCell T(std::string text) { return {XCell::Kind::Text, {std::move(text)}}; }
// Takes text instead of a number, so a test controls the exact spelling: "1.0" and "1e3" reach the
// file unchanged.
inline XCell N(std::string written) { return {XCell::Kind::Number, {std::move(written)}}; }
inline XCell B(bool value) { return {XCell::Kind::Bool, {value ? "1" : "0"}}; }
// Only the cached result is chosen by the caller; the formula beside it is fixed in SheetXml.
inline XCell F(std::string cached) { return {XCell::Kind::FormulaText, {std::move(cached)}}; }
inline XCell R(std::vector<std::string> runs) { return {XCell::Kind::Rich, std::move(runs)}; }
inline XCell Err(std::string code) { return {XCell::Kind::Error, {std::move(code)}}; }
// Holds a column open: a row of T("a"), _(), T("b") fills A1 and C1 and writes nothing for B1.
inline XCell _() { return {}; }

using XRows = std::vector<std::vector<XCell>>;

class XlsxBuilder {
public:
    // Shared strings as spreadsheet programs write them, or inline strings as python's writer does.
    enum class Strings { Shared, Inline };
    explicit XlsxBuilder(Strings strings = Strings::Shared) : strings_(strings) {}

    XlsxBuilder& Sheet(std::string name, XRows rows) {
        sheets_.push_back({std::move(name), std::move(rows), {}});
        return *this;
    }
    // A sheet written as given: `sheetData` is the XML inside <sheetData> (rows as a broken writer would).
    XlsxBuilder& RawSheet(std::string name, std::string sheetData) {
        // An empty sheetData makes raw empty, and Save then renders the equally empty rows, so the
        // result is an ordinary empty sheet.
        sheets_.push_back({std::move(name), {}, std::move(sheetData)});
        return *this;
    }
    // Empty sheets up to (not including) `index`, so a table lands at its sheet index.
    XlsxBuilder& PadTo(int index) {
        while (static_cast<int>(sheets_.size()) < index) Sheet("Sheet" + std::to_string(sheets_.size()), {});
        // With one sheet present, PadTo(3) adds "Sheet1" and "Sheet2", and the next sheet lands at
        // index 3. If there are already enough sheets, nothing is added.
        return *this;
    }

    // Leaves the builder unchanged, so it can be saved again or extended. Throws when the archive
    // cannot be opened or finished.
    void Save(const std::string& path) const {
        // One list serves the whole workbook, since the indices in the cells count across sheets.
        // Every sheet must therefore be rendered before this list is written out.
        std::vector<std::string> shared;
        std::vector<std::string> sheetXml;
        for (const auto& s : sheets_)
            sheetXml.push_back(s.raw.empty() ? SheetXml(s.rows, shared)
                                             : R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
                                                   s.raw + "</sheetData></worksheet>");

        int err = 0;
        // An existing file at this path is replaced, not added to.
        zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        if (!z) throw std::runtime_error("cannot write " + path);
        std::vector<std::string> keep;  // libzip reads the buffers at close
        // The list must never reallocate: a short string keeps its characters inside the object,
        // so moving it would leave libzip with a dead pointer. At most n + 5 parts are added,
        // which for 3 sheets is 8 against 14 reserved.
        keep.reserve(8 + 2 * sheets_.size());
        auto add = [&](const std::string& name, std::string data) {
            keep.push_back(std::move(data));
            // The final 0 tells libzip not to free the buffer; keep owns it.
            zip_source_t* src = zip_source_buffer(z, keep.back().data(), keep.back().size(), 0);
            zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        };
        std::string types =
            R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
            R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
            R"(<Default Extension="xml" ContentType="application/xml"/></Types>)";
        add("[Content_Types].xml", types);
        add("_rels/.rels",
            R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
            R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)");
        // Sheet parts are numbered backwards and relationship ids shuffled: only the relationships give the order.
        std::string wb =
            R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)";
        std::string rels =
            R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
        size_t n = sheets_.size();
        // With 3 sheets, the first gets rId100 and sheet3.xml and the last gets rId98 and
        // sheet1.xml. A reader that goes by file name or id order would get them reversed. Fewer
        // than 100 sheets keeps these ids clear of rId1, used for the shared strings below.
        for (size_t i = 0; i < n; ++i) {
            std::string rid = "rId" + std::to_string(100 - i);
            // Relative to the xl folder, as the relationship target needs it; the zip entry name
            // adds the "xl/" prefix.
            std::string part = "worksheets/sheet" + std::to_string(n - i) + ".xml";
            wb += "<sheet name=\"" + Escape(sheets_[i].name) + "\" sheetId=\"" + std::to_string(i + 1) + "\" r:id=\"" +
                  rid + "\"/>";
            rels += "<Relationship Id=\"" + rid +
                    "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"" +
                    part + "\"/>";
            add("xl/" + part, sheetXml[i]);
        }
        wb += "</sheets></workbook>";
        // Without shared strings, as with inline strings or sheets of numbers only, both the part
        // and its relationship are left out.
        if (!shared.empty()) {
            rels += R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)";
            std::string sst = R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
            for (const std::string& si : shared) sst += si;
            add("xl/sharedStrings.xml", sst + "</sst>");
        }
        rels += "</Relationships>";
        add("xl/workbook.xml", wb);
        add("xl/_rels/workbook.xml.rels", rels);
        // Here libzip reads the buffers and writes the archive, so keep must still be alive.
        if (zip_close(z) != 0) throw std::runtime_error("cannot finish " + path);
    }

    // Works in one pass over the input, so the ampersand of an entity just written is not escaped
    // again. Apostrophes can stay, because the attributes written here use double quotes.
    static std::string Escape(const std::string& s) {
        std::string out;
        for (char c : s) {
            if (c == '&') out += "&amp;";
            else if (c == '<') out += "&lt;";
            else if (c == '>') out += "&gt;";
            else if (c == '"') out += "&quot;";
            else out += c;
        }
        return out;
    }

private:
    // When raw is not empty it is used and rows is ignored.
    struct SheetDef {
        std::string name;
        XRows rows;
        std::string raw;
    };

    // Column letters have no zero digit, hence the n - 1 in both places. Index 0 gives A and 25
    // gives Z. For 26, n is 27: the first round gives A and leaves n at 1, the second puts another
    // A in front, making AA.
    static std::string ColumnName(size_t c) {
        std::string name;
        for (size_t n = c + 1; n > 0; n = (n - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
        return name;
    }

    // Appends to shared as it goes, so the order in which sheets are rendered decides the string
    // indices.
    std::string SheetXml(const XRows& rows, std::vector<std::string>& shared) const {
        std::string x =
            R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
        for (size_t r = 0; r < rows.size(); ++r) {
            bool any = false;
            for (const XCell& c : rows[r]) any |= c.kind != XCell::Kind::Absent;
            if (!any) continue;  // empty rows are absent from the XML
            // The number comes from the index, so skipped rows leave a gap: with only the first
            // and third rows filled, the XML has rows 1 and 3.
            x += "<row r=\"" + std::to_string(r + 1) + "\">";
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const XCell& cell = rows[r][c];
                if (cell.kind == XCell::Kind::Absent) continue;
                std::string ref = ColumnName(c) + std::to_string(r + 1);
                // The preserve attribute keeps leading and trailing spaces from being dropped by a
                // reader.
                auto t = [](const std::string& s) { return "<t xml:space=\"preserve\">" + Escape(s) + "</t>"; };
                switch (cell.kind) {
                    case XCell::Kind::Text:
                    case XCell::Kind::Rich: {
                        std::string item;
                        if (cell.kind == XCell::Kind::Text) {
                            item = t(cell.parts[0]);
                        } else {
                            for (const std::string& run : cell.parts) item += "<r><rPr><b/></rPr>" + t(run) + "</r>";
                            // Phonetic text is not part of the cell's value. A reader that joins
                            // every t element would wrongly append "ignored" to the runs.
                            item += "<rPh sb=\"0\" eb=\"1\"><t>ignored</t></rPh>";
                        }
                        if (strings_ == Strings::Inline) {
                            x += "<c r=\"" + ref + "\" t=\"inlineStr\"><is>" + item + "</is></c>";
                        } else {
                            // Equal texts are not merged; each cell gets its own entry, and its
                            // index is that of the entry just added. The first text cell of the
                            // workbook gets 0.
                            shared.push_back("<si>" + item + "</si>");
                            x += "<c r=\"" + ref + "\" t=\"s\"><v>" + std::to_string(shared.size() - 1) + "</v></c>";
                        }
                        break;
                    }
                    case XCell::Kind::Number:
                        x += "<c r=\"" + ref + "\"><v>" + cell.parts[0] + "</v></c>";
                        break;
                    case XCell::Kind::Bool:
                        x += "<c r=\"" + ref + "\" t=\"b\"><v>" + cell.parts[0] + "</v></c>";
                        break;
                    // The result sits in the cell itself, so the choice between shared and inline
                    // strings has no effect here.
                    case XCell::Kind::FormulaText:
                        x += "<c r=\"" + ref + "\" t=\"str\"><f>CONCAT(\"a\",\"b\")</f><v>" + Escape(cell.parts[0]) +
                             "</v></c>";
                        break;
                    case XCell::Kind::Error:
                        x += "<c r=\"" + ref + "\" t=\"e\"><f>1/0</f><v>" + cell.parts[0] + "</v></c>";
                        break;
                    case XCell::Kind::Absent:
                        break;
                }
            }
            x += "</row>";
        }
        return x + "</sheetData></worksheet>";
    }

    // Affects text and rich cells only.
    Strings strings_;
    std::vector<SheetDef> sheets_;
};

}  // namespace lktest
