// Start-up stops with one clear message naming the file when a table it needs is missing or does not read,
// and the desktop runner exits non-zero, instead of running the game on empty tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/AppProcess.h"
#include "tests/data/TempProfile.h"

namespace {

namespace fs = std::filesystem;

// The baked resources, linked entry by entry, with Data/Language.json replaced (or left out when empty).
fs::path ResourcesWithLanguage(const fs::path& dir, const char* languageJson) {
    const fs::path res = LK_RES_DIR;
    fs::create_directories(dir / "Data");
    for (const auto& entry : fs::directory_iterator(res))
        if (entry.path().filename() != "Data") fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(res / "Data"))
        if (entry.path().filename() != "Language.json")
            fs::create_directory_symlink(entry.path(), dir / "Data" / entry.path().filename());
    if (*languageJson) std::ofstream(dir / "Data/Language.json") << languageJson;
    return dir;
}

TEST(StartupTables, AMissingOrBrokenLanguageTableStopsStartUpNamingTheFile) {
    struct Case {
        const char* what;
        const char* languageJson;
        const char* says;
    } cases[] = {
        {"missing", "", "record set Data/Language is missing or cannot be read"},
        {"not a list", "{\"key\": \"kcwa\"}", "record set Data/Language is not a JSON array"},
        {"a malformed record", "[{\"key\": 7}]", "record 0 of Data/Language is malformed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lktest::TempProfile profile;
        fs::path res = ResourcesWithLanguage(fs::path(profile.dir) / "res", c.languageJson);
        for (const char* mode : {"--frames 30", "--script /dev/null"}) {
            SCOPED_TRACE(mode);
            lktest::AppResult r = lktest::RunApp("--headless --res '" + res.string() + "' " + mode);
            EXPECT_EQ(r.code, 1) << r.output;
            EXPECT_NE(r.output.find(std::string("the game cannot start: ") + c.says), std::string::npos) << r.output;
            // Nothing of the game ran on: no launch screen, no second complaint about the same table.
            EXPECT_EQ(r.output.find("language key not exist"), std::string::npos) << r.output;
        }
    }
}

}  // namespace
