// Every key an area lists in content/excel/keys/*.tsv is in the baked language table with the same texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

TEST(LanguageKeyLists, EveryListedKeyIsInTheBakedTable) {
    std::ifstream in(fs::path(LK_RES_DIR) / "Data" / "Language.json");
    ASSERT_TRUE(in) << "baked language table missing";
    std::map<std::string, std::pair<std::string, std::string>> baked;
    for (const auto& row : nlohmann::json::parse(in))
        baked[row.at("key").get<std::string>()] = {row.at("sChinese").get<std::string>(),
                                                   row.at("sEnglish").get<std::string>()};
    const fs::path dir = fs::path(LK_SOURCE_DIR) / "content" / "excel" / "keys";
    if (!fs::exists(dir)) GTEST_SKIP() << "no key lists";
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".tsv") continue;
        std::ifstream list(entry.path());
        std::string line;
        int n = 0;
        while (std::getline(list, line)) {
            // Counted before blank and # lines are skipped, so the trace shows the real line
            // number.
            ++n;
            if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#')
                continue;
            SCOPED_TRACE(entry.path().filename().string() + ":" + std::to_string(n));
            // Without a tab, t1 is npos and t1 + 1 wraps to 0, so the second search fails too; the
            // one check on t2 covers both missing tabs.
            auto t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
            ASSERT_NE(t2, std::string::npos) << "expected key<TAB>Chinese<TAB>English";
            std::string key = line.substr(0, t1);
            auto it = baked.find(key);
            ASSERT_NE(it, baked.end()) << key << " is listed but not in Language.xlsx: run "
                                          "content/excel/authoring/lang_keys.py";
            // For "k<TAB>a<TAB>b", t1 is 1 and t2 is 3, so the Chinese text is substr(2, 1).
            EXPECT_EQ(it->second.first, Unescape(line.substr(t1 + 1, t2 - t1 - 1))) << key;
            EXPECT_EQ(it->second.second, Unescape(line.substr(t2 + 1))) << key;
        }
    }
}

}  // namespace
