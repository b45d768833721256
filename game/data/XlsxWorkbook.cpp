// .xlsx reading on libzip and pugixml: relationships, shared and inline strings, cached formula values.
#include "game/data/XlsxWorkbook.h"

#include <zip.h>

#include <filesystem>
#include <pugixml.hpp>
#include <string_view>

#include "engine/render/Font.h"
#include "game/data/ExcelError.h"
#include "game/data/NumberText.h"

namespace game {
namespace {

// Turns one .xlsx workbook into plain tables of cell texts. The constructor opens the zip archive,
// follows the relationship parts to the workbook part, records each sheet's name and part, and
// loads the shared strings. ReadSheet then parses a sheet's XML on demand, so it relies on the
// sheet list and shared strings the constructor left behind. Part contents come through ReadPart,
// which limits their size before unpacking, and problems that stop the reading are thrown as
// ExcelError with as much of the position as is known. XML elements are mostly matched by local
// name, because writers may choose their own namespace prefixes.
constexpr int kMaxRows = 1048576;  // a spreadsheet's own limits
constexpr int kMaxColumns = 16384;
// Our largest sheet unpacks to about 200 KB. The XML tree of a part takes many times its size, so a part far
// past any real table (a zip bomb unpacks hundreds of MB from a few hundred KB) is refused before it is read.
constexpr zip_uint64_t kMaxPartSize = 2u << 20;
// Our biggest table has a few hundred rows; a sheet with data past this row is a mistake (or a zip bomb), and
// reading it would take minutes of warnings.
constexpr int kMaxTableRows = 10000;

// Walks the text one code point at a time: the lead byte gives the number of continuation bytes,
// and the decoded value is then checked against the range its length permits. An empty text is
// valid.
bool ValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        // Rejects a stray continuation byte and a sequence cut off by the end of the text. With E4
        // B8 alone, extra is 2 and 0 + 2 >= 2 fails it, so the loop below cannot index past the
        // end. The added (extra == 0) keeps a final ASCII byte from being refused.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0)) return false;
        // The mask keeps only the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two
        // or three continuation bytes. E4 B8 AD gives 4, then 0x138, then 0x4E2D.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8 either.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// The view points into the given name, so it is valid only as long as the XML document that owns
// that name.
std::string_view LocalName(const char* name) {
    std::string_view s = name;
    size_t colon = s.find(':');
    return colon == std::string_view::npos ? s : s.substr(colon + 1);
}

// Returns the first direct child element with that local name, or a null node. pugixml lets a null
// node be queried like an empty one, so calls can be nested without a check at each level.
pugi::xml_node Child(pugi::xml_node node, std::string_view local) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && LocalName(c.name()) == local) return c;
    return {};
}

template <class F>
void ForChildren(pugi::xml_node node, std::string_view local, F&& f) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && LocalName(c.name()) == local) f(c);
}

// The relationship id attribute ("r:id" under whatever prefix the writer chose).
const char* RelId(pugi::xml_node sheet) {
    for (pugi::xml_attribute a = sheet.first_attribute(); a; a = a.next_attribute()) {
        std::string_view name = a.name();
        // The colon is required, so the sheet's own "sheetId" attribute cannot be taken for the
        // relationship id.
        if (name.size() > 3 && name.ends_with(":id")) return a.value();
    }
    return "";
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Workbook strings escape characters XML cannot carry as "_xHHHH_" (a carriage return is "_x000D_").
std::string DecodeEscapes(std::string_view text) {
    if (text.find("_x") == std::string_view::npos) return std::string(text);
    std::string out;
    for (size_t i = 0; i < text.size();) {
        // An escape is exactly seven characters, so the length test comes first and keeps text[i +
        // 6] inside the view.
        if (i + 7 <= text.size() && text[i] == '_' && text[i + 1] == 'x' && text[i + 6] == '_') {
            unsigned cp = 0;
            bool hex = true;
            for (size_t k = 2; k < 6; ++k) {
                int d = HexDigit(text[i + k]);
                if (d < 0) hex = false;
                cp = cp * 16 + static_cast<unsigned>(d < 0 ? 0 : d);
            }
            if (hex) {
                out += engine::EncodeUtf8(std::u32string(1, static_cast<char32_t>(cp)));
                // Skipping the whole escape, closing underscore included, keeps that underscore
                // from opening another one: "_x005F_x000D_" becomes the literal text "_x000D_",
                // not a carriage return.
                i += 7;
                continue;
            }
        }
        // Anything that is not a complete escape is copied one character at a time, so a real
        // escape starting just after a stray underscore is still found.
        out += text[i++];
    }
    return out;
}

// The text of a string item: a plain <t>, or the <t> of every rich-text run; phonetic hints are not text.
std::string StringItemText(pugi::xml_node item) {
    std::string text;
    for (pugi::xml_node c = item.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        std::string_view name = LocalName(c.name());
        if (name == "t") {
            text += c.text().get();
        } else if (name == "r") {
            if (pugi::xml_node t = Child(c, "t")) text += t.text().get();
        }
    }
    // Decoding waits until the runs are joined, so an escape split between two runs is still
    // recognised. A null item, such as an inline string cell without its <is>, gives an empty
    // text.
    return DecodeEscapes(text);
}

// "AB12" -> column 27, row 11 (both 0-based); false when it is not a cell reference.
bool ParseCellRef(std::string_view ref, int& column, int& row) {
    size_t i = 0;
    long col = 0;
    while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z') {
        // Letters are base-26 digits running from 1 to 26, with no zero: "AB" is 1 * 26 + 2 = 28,
        // stored as column 27. The limit is tested after each letter, so a long run of letters
        // stops before col can overflow.
        col = col * 26 + (ref[i] - 'A' + 1);
        if (col > kMaxColumns) return false;
        ++i;
    }
    if (i == 0 || i == ref.size()) return false;
    auto number = NumberText::ParseInt32(ref.substr(i));
    // ParseInt32 accepts a leading '+', which a cell reference may not have, hence the extra test.
    // The outputs are written only after every check has passed.
    if (!number || *number < 1 || *number > kMaxRows || ref[i] == '+') return false;
    column = static_cast<int>(col - 1);
    row = *number - 1;
    return true;
}

// Turns a relationship target into an archive entry name, which has no leading slash. A target
// starting with '/' counts from the package root; any other counts from baseDir, with "." and ".."
// resolved: "xl" and "../custom/a.xml" give "custom/a.xml".
std::string JoinPart(const std::string& baseDir, std::string_view target) {
    if (!target.empty() && target.front() == '/') return std::string(target.substr(1));
    std::filesystem::path p = std::filesystem::path(baseDir) / std::string(target);
    return p.lexically_normal().generic_string();
}

}  // namespace

// Owns the libzip handle. Being held by a member, it also closes the archive when the constructor
// throws halfway; zip_discard closes without writing anything back.
struct XlsxWorkbook::Zip {
    zip_t* archive = nullptr;
    ~Zip() {
        if (archive) zip_discard(archive);
    }
};

XlsxWorkbook::XlsxWorkbook(const std::string& path) : path_(path), zip_(std::make_unique<Zip>()) {
    // Set before the archive is opened, because Fail puts this name into every error.
    fileName_ = std::filesystem::path(path).filename().string();
    int err = 0;
    zip_->archive = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (!zip_->archive) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        std::string reason = std::string("cannot open the workbook: ") + zip_error_strerror(&ze);
        zip_error_fini(&ze);
        Fail(-1, reason);
    }

    // The package's root relationships name the workbook part; xl/workbook.xml is everyone's choice anyway.
    std::string workbookPart = "xl/workbook.xml";
    // Optional: when this part is absent or does not parse, the default workbook path above stays
    // in force.
    std::string rootRels = ReadPart("_rels/.rels", false);
    pugi::xml_document doc;
    if (!rootRels.empty() && doc.load_buffer(rootRels.data(), rootRels.size())) {
        ForChildren(Child(doc, "Relationships"), "Relationship", [&](pugi::xml_node rel) {
            if (std::string_view(rel.attribute("Type").value()).ends_with("/officeDocument"))
                workbookPart = JoinPart("", rel.attribute("Target").value());
        });
    }
    // A part's relationships sit in a "_rels" folder beside it: "xl/workbook.xml" leads to
    // "xl/_rels/workbook.xml.rels". A workbook at the package root has an empty folder, and then
    // no slash is put in front.
    std::string workbookDir = std::filesystem::path(workbookPart).parent_path().generic_string();
    std::string relsPart = (workbookDir.empty() ? "" : workbookDir + "/") + "_rels/" +
                           std::filesystem::path(workbookPart).filename().string() + ".rels";

    std::string rels = ReadPart(relsPart, true);
    pugi::xml_document relsDoc;
    if (!relsDoc.load_buffer(rels.data(), rels.size())) Fail(-1, relsPart + " is not XML");
    std::vector<std::pair<std::string, std::string>> targets;  // id -> part
    std::string sharedPart;
    ForChildren(Child(relsDoc, "Relationships"), "Relationship", [&](pugi::xml_node rel) {
        // Targets are relative to the workbook's folder, not to the package root:
        // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
        std::string part = JoinPart(workbookDir, rel.attribute("Target").value());
        targets.emplace_back(rel.attribute("Id").value(), part);
        if (std::string_view(rel.attribute("Type").value()).ends_with("/sharedStrings")) sharedPart = part;
    });

    std::string workbook = ReadPart(workbookPart, true);
    pugi::xml_document wbDoc;
    if (!wbDoc.load_buffer(workbook.data(), workbook.size())) Fail(-1, workbookPart + " is not XML");
    // Sheets are kept in the order the workbook lists them, and that position is the index
    // ReadSheet takes. Their parts are only named here, so a missing sheet part shows up when that
    // sheet is read.
    ForChildren(Child(Child(wbDoc, "workbook"), "sheets"), "sheet", [&](pugi::xml_node sheet) {
        std::string id = RelId(sheet);
        std::string part;
        for (auto& [rid, target] : targets)
            if (rid == id) part = target;
        if (part.empty()) Fail(static_cast<int>(sheets_.size()), "the workbook names no part for its sheet");
        sheets_.push_back({sheet.attribute("name").value(), part});
    });
    // Without this part the list stays empty, and any cell that refers to a shared string is then
    // refused in ReadSheet.
    if (!sharedPart.empty()) LoadSharedStrings(sharedPart);
}

// Defined here, where Zip is a complete type, as destroying the unique_ptr to it requires.
XlsxWorkbook::~XlsxWorkbook() = default;

// Never returns; callers go on to use the value they have just tested without another branch. A
// sheet of -1 means the problem belongs to the workbook as a whole, and an index outside the list
// is reported with an empty name.
void XlsxWorkbook::Fail(int sheet, const std::string& reason) const {
    std::string name = sheet >= 0 && sheet < SheetCount() ? sheets_[static_cast<size_t>(sheet)].name : "";
    throw ExcelError(fileName_, sheet, name, -1, -1, reason);
}

// Unpacks a whole part into memory. A missing part is an error only when required; otherwise it
// gives an empty text, just as an empty part does.
std::string XlsxWorkbook::ReadPart(const std::string& part, bool required) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(zip_->archive, part.c_str(), 0, &st) != 0) {
        if (required) Fail(-1, "the workbook has no " + part);
        return {};
    }
    // libzip marks which fields of the stat it filled in; without this bit, size would mean
    // nothing, and both the limit and the buffer below depend on it.
    if (!(st.valid & ZIP_STAT_SIZE)) Fail(-1, part + " has no size in the archive");
    if (st.size > kMaxPartSize)
        Fail(-1, part + " unpacks to " + std::to_string(st.size) + " bytes; no table of the game comes near the " +
                     std::to_string(kMaxPartSize) + "-byte limit, so it is refused unread");
    zip_file_t* f = zip_fopen(zip_->archive, part.c_str(), 0);
    if (!f) Fail(-1, "cannot read " + part + ": " + zip_strerror(zip_->archive));
    std::string data(static_cast<size_t>(st.size), '\0');
    zip_int64_t got = data.empty() ? 0 : zip_fread(f, data.data(), st.size);
    // Closed before the result is judged, since Fail throws and would leave the file open.
    zip_fclose(f);
    // A short read counts as damage too; otherwise the rest of the buffer would stay as zero bytes
    // and reach the XML parser.
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) Fail(-1, "cannot read " + part + " (damaged archive)");
    return data;
}

void XlsxWorkbook::LoadSharedStrings(const std::string& part) {
    std::string xml = ReadPart(part, false);
    if (xml.empty()) return;
    pugi::xml_document doc;
    // parse_ws_pcdata keeps text made only of blanks, which pugixml drops by default; a string of
    // a single space would otherwise become empty.
    if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata))
        Fail(-1, part + " is not XML");
    // Every <si> adds an entry, even an empty one, because cells refer to these strings by
    // position.
    ForChildren(Child(doc, "sst"), "si", [&](pugi::xml_node si) { sharedStrings_.push_back(StringItemText(si)); });
}

// Works in two passes: the first checks the XML and collects the non-empty cells with their
// positions, the second sizes the table and moves the texts into it. An error throws before any
// table exists, so the caller never gets half a sheet.
ExcelTable XlsxWorkbook::ReadSheet(int index) {
    if (index < 0 || index >= SheetCount())
        throw ExcelError(fileName_, index, "", -1, -1,
                         "the workbook has no sheet " + std::to_string(index) + " (it has " +
                             std::to_string(SheetCount()) + ")");
    const Sheet& sheet = sheets_[static_cast<size_t>(index)];
    std::string xml = ReadPart(sheet.part, true);
    pugi::xml_document doc;
    if (pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata); !r)
        Fail(index, sheet.part + " is not XML: " + r.description());

    struct Cell {
        int row, column;
        std::string text;
    };
    std::vector<Cell> cells;
    int nextRow = 0;
    ForChildren(Child(Child(doc, "worksheet"), "sheetData"), "row", [&](pugi::xml_node row) {
        // A row without its own number follows the previous one: after r="5" (index 4), the next
        // such row gets index 5. Skipped numbers become empty rows in the table.
        int rowIndex = nextRow;
        if (pugi::xml_attribute r = row.attribute("r")) {
            auto n = NumberText::ParseInt32(r.value());
            if (!n || *n < 1 || *n > kMaxRows)
                throw ExcelError(fileName_, index, sheet.name, -1, -1, std::string("bad row number '") + r.value() + "'");
            rowIndex = *n - 1;
            // Rows come in order; a repeated or earlier number would silently replace a row already read.
            if (rowIndex < nextRow)
                throw ExcelError(fileName_, index, sheet.name, rowIndex, -1,
                                 "row number " + std::to_string(*n) + " appears again (or out of order)");
        }
        nextRow = rowIndex + 1;
        if (rowIndex >= kMaxTableRows && row.child("c"))
            throw ExcelError(fileName_, index, sheet.name, rowIndex, -1,
                             "data past row " + std::to_string(kMaxTableRows) + ": no table of the game is this long");
        int nextColumn = 0;
        ForChildren(row, "c", [&](pugi::xml_node c) {
            int column = nextColumn, refRow = rowIndex;
            if (pugi::xml_attribute r = c.attribute("r")) {
                // The row part of the reference must agree with the enclosing row, so "B7" is
                // accepted only in row 7.
                if (!ParseCellRef(r.value(), column, refRow) || refRow != rowIndex)
                    throw ExcelError(fileName_, index, sheet.name, rowIndex, -1,
                                     std::string("bad cell reference '") + r.value() + "'");
            }
            // ParseCellRef already limits explicit references; this catches a cell without one
            // that is counted on past the last column.
            if (column >= kMaxColumns)
                throw ExcelError(fileName_, index, sheet.name, rowIndex, column, "too many columns");
            nextColumn = column + 1;
            std::string_view type = c.attribute("t").value();
            std::string_view value = Child(c, "v").text().get();
            std::string text;
            if (type == "s") {
                // The value of such a cell is a 0-based index into sharedStrings_, not text.
                auto i = NumberText::ParseInt32(value);
                if (!i || *i < 0 || static_cast<size_t>(*i) >= sharedStrings_.size())
                    throw ExcelError(fileName_, index, sheet.name, rowIndex, column,
                                     "shared string '" + std::string(value) + "' does not exist");
                text = sharedStrings_[static_cast<size_t>(*i)];
            } else if (type == "inlineStr") {
                text = StringItemText(Child(c, "is"));
            } else if (type == "str" || type == "e" || type == "d") {
                text = DecodeEscapes(value);  // cached formula text, error code, ISO date
            } else if (type == "b") {
                text = value == "1" ? "TRUE" : value == "0" ? "FALSE" : std::string(value);
            } else if (!value.empty()) {
                // Numbers: shown the way a spreadsheet shows them, whatever digits the writer chose.
                auto number = NumberText::ParseDouble(value);
                // A value that does not parse as a finite number is kept as written rather than
                // dropped.
                text = number ? NumberText::CellNumber(*number) : std::string(value);
            }
            // Checked after decoding and for every cell type, so no text enters the table
            // unchecked.
            if (!ValidUtf8(text))
                throw ExcelError(fileName_, index, sheet.name, rowIndex, column, "the cell's text is not valid UTF-8");
            // Cells that hold only formatting, or a formula whose result is empty, are dropped
            // here and so do not stretch the table.
            if (!text.empty()) cells.push_back({rowIndex, column, std::move(text)});
        });
    });

    ExcelTable table;
    table.sheetName = sheet.name;
    // Cells at (0, 0) and (2, 1) give rowNum 3 and columnNum 2, with rows of length 1, 0 and 2. A
    // sheet without any text gives 0, 0 and no rows.
    for (const Cell& cell : cells) {
        table.rowNum = std::max(table.rowNum, cell.row + 1);
        table.columnNum = std::max(table.columnNum, cell.column + 1);
    }
    // Each row only as long as its own last cell: one stray cell in column XFD must not make every row
    // sixteen thousand cells wide.
    table.rows.assign(static_cast<size_t>(table.rowNum), ExcelRow());
    for (Cell& cell : cells) {
        ExcelRow& row = table.rows[static_cast<size_t>(cell.row)];
        // Only ever grows the row, so a cell listed after one further right does not cut that one
        // off; the gaps are filled with empty texts.
        if (row.size() <= static_cast<size_t>(cell.column)) row.resize(static_cast<size_t>(cell.column) + 1);
        row[static_cast<size_t>(cell.column)] = std::move(cell.text);
    }
    return table;
}

}  // namespace game
