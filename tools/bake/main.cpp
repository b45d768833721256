// bake: reads the data workbooks of content/excel and writes one JSON record set per table and language.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/ExcelError.h"
#include "game/data/ExcelRead.h"
#include "game/data/GuideData.h"
#include "game/data/PathTool.h"

namespace fs = std::filesystem;

namespace {

// Record-set name -> the workbook reader that produces it (the reader names the online awards differently).
const std::pair<const char*, const char*> kTables[] = {
    {"Restaurant", "Restaurant"}, {"Dish", "Dish"},         {"DecorationPart", "DecorationPart"},
    {"Decoration", "Decoration"}, {"Staff", "Staff"},       {"Cloth", "Cloth"},
    {"Guest", "Guest"},           {"Task", "Task"},         {"OnlineAward", "OnLineAward"},
    {"PayAward", "PayAward"},     {"SignIn", "SignIn"},     {"Crop", "Crop"},
};
// The workbook file names are fixed.
const std::pair<const char*, const char*> kLanguages[] = {{"CH", "DataCH"}, {"EN", "DataEN"}};
// Kept out of kLanguages because this workbook is read once for both languages, through
// GetLanguageData instead of the table readers.
constexpr const char* kLanguageBook = "Language";

// Printed to standard output both for --help, which exits with 0, and for a missing --in or --out,
// which exits with 2.
void Usage() {
    std::puts(
        "Usage: bake --in CONTENT_DIR --out RES_DIR [--stamp FILE] [--changed-stamp FILE]\n"
        "Reads CONTENT_DIR/excel/DataCH.xlsx, DataEN.xlsx and Language.xlsx and writes\n"
        "RES_DIR/Data/CH/<Table>.json, RES_DIR/Data/EN/<Table>.json and RES_DIR/Data/Language.json.\n"
        "With no workbooks in CONTENT_DIR/excel it says so and succeeds; any reading error fails.");
}

// The tutorial steps are authored as JSON with both languages side by side ("tipText": {"CH": …, "EN": …});
// each language's record set gets its own text. Every step must read as a GuideItem, so a typo in a field
// fails the bake instead of the game's start.
engine::Json GuideFor(const engine::Json& source, const std::string& lang, const std::string& file) {
    if (!source.is_array()) throw std::runtime_error(file + ": expected an array of tutorials");
    engine::Json out = engine::Json::array();
    for (size_t t = 0; t < source.size(); ++t) {
        // A copy, because the tips are flattened below while the source must keep both languages
        // for the next call.
        engine::Json guide = source[t];
        std::string where = file + ", tutorial " + std::to_string(t);
        if (!guide.is_object() || !guide.contains("id") || !guide.contains("items") || !guide["items"].is_array())
            throw std::runtime_error(where + ": needs an id and items");
        where = file + ", tutorial '" + guide["id"].get<std::string>() + "'";
        for (size_t i = 0; i < guide["items"].size(); ++i) {
            engine::Json& item = guide["items"][i];
            // A tipText that is already a plain string skips this step and goes unchanged into the
            // record set of each language.
            if (item.contains("tipText") && item["tipText"].is_object()) {
                if (!item["tipText"].contains(lang) || !item["tipText"][lang].is_string())
                    throw std::runtime_error(where + ", step " + std::to_string(i) + ": no " + lang + " hint");
                // Must come before the GuideItem check, so that what is checked is the
                // single-language form that gets written. For EN, {"CH": "a", "EN": "b"} becomes
                // just "b".
                item["tipText"] = item["tipText"][lang];
            }
            // The converted item is thrown away; only the exception matters. It is rethrown with
            // the tutorial id and the step index, which counts from 0.
            try {
                (void)item.get<game::GuideItem>();
            } catch (const engine::Json::exception& e) {
                throw std::runtime_error(where + ", step " + std::to_string(i) + ": " + e.what());
            }
        }
        out.push_back(guide);
    }
    return out;
}

// Writes only when the text changed, through a temporary file, so a failed bake never leaves half a set.
bool WriteIfChanged(const fs::path& path, const std::string& text, bool* changed = nullptr) {
    std::error_code ec;
    // With an error code, a failed lookup counts as "not there" and falls through to the write,
    // which then reports the real outcome.
    if (fs::exists(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        std::string old((std::istreambuf_iterator<char>(in)), {});
        // Equal bytes count as success without touching the file, so its modification time stays
        // and the caller's flag is not raised.
        if (old == text) return true;
    }
    // The flag is raised here and never cleared, so one variable can collect the result over many
    // calls.
    if (changed) *changed = true;
    // The error code is not examined: a bare file name has an empty parent path, and if a needed
    // folder is still absent, opening the temporary file below fails instead.
    fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    // The suffix goes after the whole name, so Dish.json is prepared as Dish.json.tmp in the same
    // folder and the rename need not cross file systems.
    tmp += ".tmp";
    {
        // The inner block closes the stream before the rename, since Windows refuses to rename a
        // file that is still open this way.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) return false;
    }
    fs::rename(tmp, path, ec);
    return !ec;
}

}  // namespace

// Exit codes: 0 for success, help or no workbooks at all, 1 for a reading or writing error, 2 for
// a bad command line. All record sets are first built in memory, then written, then the stamps are
// updated.
int main(int argc, char** argv) {
    std::string in, out, stamp, changedStamp;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else if (a == "--in" && i + 1 < argc) {
            in = argv[++i];
        } else if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--stamp" && i + 1 < argc) {
            stamp = argv[++i];
        } else if (a == "--changed-stamp" && i + 1 < argc) {
            changedStamp = argv[++i];
        } else {
            // An option that needs a value but stands last also ends up here, because its i + 1 <
            // argc test fails: "bake --in" alone reports '--in' as unknown.
            std::fprintf(stderr, "bake: unknown option '%s' (see --help)\n", a.c_str());
            return 2;
        }
    }
    if (in.empty() || out.empty()) {
        Usage();
        return 2;
    }

    // Warnings (bad single numbers, unknown words) do not stop the bake, but the author sees where they are.
    engine::Log::SetConsoleEnabled(false);
    int warnings = 0;
    // Everything above or beside Info is counted as a warning, whatever its level. The lambda
    // holds a reference to the local counter, so it relies on main still running when it is
    // called.
    engine::Log::AddListener([&](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Info) return;
        ++warnings;
        const game::ExcelLocation& at = game::ExcelLocation::Current();
        // The current workbook position is appended only if there is one (sheet not negative) and
        // the text does not already name the file.
        bool located = at.sheet < 0 || text.find(at.file) != std::string::npos;
        std::fprintf(stderr, "bake: warning: %s%s%s\n", text.c_str(), located ? "" : " (",
                     located ? "" : (at.Describe() + ")").c_str());
    });

    std::vector<std::string> books;
    for (auto [lang, book] : kLanguages) books.push_back(book);
    books.push_back(kLanguageBook);
    int present = 0;
    for (const std::string& book : books) present += fs::exists(game::PathTool::ContentExcelPath(in, book)) ? 1 : 0;
    // Only a complete absence is fine. With one or two of the three workbooks present the bake
    // goes on and fails at the check for missing ones below.
    if (present == 0) {
        std::printf("bake: no workbooks in %s/excel yet; nothing to bake\n", in.c_str());
        return 0;
    }

    // Nothing is written until all input has been read and checked, so a reading error leaves the
    // output folder as it was. The map also gives a fixed writing order, sorted by path.
    std::map<fs::path, std::string> outputs;
    try {
        for (const std::string& book : books) {
            std::string path = game::PathTool::ContentExcelPath(in, book);
            if (!fs::exists(path)) throw game::ExcelError(book + ".xlsx", -1, "", -1, -1, "the workbook is missing from " + in + "/excel");
        }
        for (auto [lang, book] : kLanguages) {
            std::string path = game::PathTool::ContentExcelPath(in, book);
            for (auto [name, reader] : kTables) {
                std::optional<engine::Json> records = game::ExcelRead::GetExcelJson(path, reader);
                // The file takes the record-set name, not the reader's: the reader OnLineAward
                // fills OnlineAward.json.
                outputs[fs::path(out) / "Data" / lang / (std::string(name) + ".json")] = records->dump(1, '\t') + "\n";
            }
        }
        // The guide is optional; without it the bake simply produces no Guide.json.
        fs::path guidePath = fs::path(in) / "guide" / "Guide.json";
        if (fs::exists(guidePath)) {
            std::ifstream file(guidePath);
            // The last two arguments make syntax errors throw, to be caught below, and let the
            // authored file contain comments.
            engine::Json source = engine::Json::parse(file, nullptr, true, true);
            for (auto [lang, book] : kLanguages)
                outputs[fs::path(out) / "Data" / lang / "Guide.json"] =
                    GuideFor(source, lang, "guide/Guide.json").dump(1, '\t') + "\n";
        }
        std::string langPath = game::PathTool::ContentExcelPath(in, kLanguageBook);
        std::vector<game::LanguageData> rows = game::ExcelRead::GetLanguageData(langPath);
        // The game stops loading at a repeated key, so the build refuses one.
        std::map<std::string, size_t> seen;
        for (size_t i = 0; i < rows.size(); ++i) {
            // When the key exists, emplace inserts nothing and returns the earlier entry. A key at
            // indices 2 and 5 therefore fails at i = 5, and the message names row 3 as its first
            // use.
            auto [it, added] = seen.emplace(rows[i].key, i);
            if (!added)
                throw game::ExcelError(std::string(kLanguageBook) + ".xlsx", 0, "", static_cast<int>(i) + 1, 0,
                                       "the key '" + rows[i].key + "' is already used in row " +
                                           std::to_string(it->second + 1));
        }
        outputs[fs::path(out) / "Data" / "Language.json"] = engine::Json(rows).dump(1, '\t') + "\n";
    } catch (const game::ExcelError& e) {
        std::fprintf(stderr, "bake: error: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bake: error: %s\n", e.what());
        return 1;
    }

    bool anyChanged = false;
    for (const auto& [path, text] : outputs) {
        if (!WriteIfChanged(path, text, &anyChanged)) {
            std::fprintf(stderr, "bake: error: cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    // The stamp's text is constant, so this call writes only when the file is absent or differs;
    // the explicit time update below is what marks later runs.
    if (!stamp.empty() && !WriteIfChanged(stamp, "baked\n")) {
        std::fprintf(stderr, "bake: error: cannot write %s\n", stamp.c_str());
        return 1;
    }
    if (!stamp.empty()) {
        std::error_code ec;
        fs::last_write_time(stamp, fs::file_time_type::clock::now(), ec);
    }
    // Build steps that read the record sets (the atlas) watch this one, so they only re-run on new data.
    if (!changedStamp.empty() && (anyChanged || !fs::exists(changedStamp))) {
        std::error_code ec;
        if (!WriteIfChanged(changedStamp, "baked\n")) {
            std::fprintf(stderr, "bake: error: cannot write %s\n", changedStamp.c_str());
            return 1;
        }
        // Needed because an existing stamp already holds the same text and WriteIfChanged would
        // leave its old time in place.
        fs::last_write_time(changedStamp, fs::file_time_type::clock::now(), ec);
    }
    // The number covers all sets produced, including those whose files were already up to date.
    std::printf("bake: %zu record sets written to %s/Data (%d warnings)\n", outputs.size(), out.c_str(), warnings);
    return 0;
}
