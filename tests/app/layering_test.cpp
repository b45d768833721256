// The house keeps its layers: no include in game/ points from a folder to one above it in the layering that
// docs/architecture.md draws (its ```layers block), every folder of game/ has its place there, and engine/
// knows nothing of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = LK_SOURCE_DIR;

struct Layering {
    std::map<std::string, int> layerOf;  // folder -> layer, higher is above
    std::set<std::string> knowsAll;      // files allowed to include any layer
};

// Reads the ```layers block: "N folder folder ..." per line, and "all file" for a file that may know them all.
Layering ReadLayering(const std::string& doc) {
    Layering l;
    std::istringstream in(doc);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("```", 0) == 0) {
            if (inside) break;
            inside = line == "```layers";
            continue;
        }
        if (!inside) continue;
        std::istringstream words(line);
        std::string first, name;
        if (!(words >> first)) continue;
        while (words >> name) {
            if (first == "all") l.knowsAll.insert(name);
            else l.layerOf[name] = std::stoi(first);
        }
    }
    return l;
}

// The layer of a path under game/: that of the longest folder listed that holds it; -1 when none does.
int LayerOf(const Layering& l, const std::string& path, std::string* folder = nullptr) {
    int layer = -1;
    size_t best = 0;
    for (const auto& [name, n] : l.layerOf)
        if (path.rfind(name + "/", 0) == 0 && name.size() > best) {
            best = name.size();
            layer = n;
            if (folder) *folder = name;
        }
    return layer;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Include {
    std::string from;
    int line;
    std::string to;
};

std::vector<Include> Includes(const fs::path& dir) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const fs::path& p = entry.path();
        if (p.extension() != ".h" && p.extension() != ".cpp") continue;
        std::ifstream in(p);
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            std::smatch m;
            if (std::regex_search(line, m, include)) out.push_back({fs::relative(p, kRoot).generic_string(), n, m[1]});
        }
    }
    return out;
}

TEST(Layering, TheDocDrawsTheLayers) {
    Layering l = ReadLayering(ReadFile(kRoot / "docs/architecture.md"));
    ASSERT_GE(l.layerOf.size(), 5u) << "docs/architecture.md has no ```layers block";
    EXPECT_EQ(l.knowsAll, std::set<std::string>{"game/core/ModleList.cpp"});
    // Every folder of game/ has a place, so a new folder cannot slip past the check.
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / "game"))
        if (entry.is_directory()) {
            std::string folder = fs::relative(entry.path(), kRoot).generic_string();
            EXPECT_GE(LayerOf(l, folder + "/x"), 0) << folder << " is not in the layering";
        }
}

TEST(Layering, NoIncludeInGameReachesUp) {
    Layering l = ReadLayering(ReadFile(kRoot / "docs/architecture.md"));
    ASSERT_FALSE(l.layerOf.empty());
    int checked = 0;
    for (const Include& inc : Includes(kRoot / "game")) {
        EXPECT_NE(inc.to.rfind("app/", 0), 0u) << inc.from << ":" << inc.line << " includes the executable's " << inc.to;
        if (inc.to.rfind("game/", 0) != 0 || l.knowsAll.count(inc.from)) continue;
        std::string fromFolder, toFolder;
        int from = LayerOf(l, inc.from, &fromFolder), to = LayerOf(l, inc.to, &toFolder);
        ++checked;
        EXPECT_LE(to, from) << inc.from << ":" << inc.line << " (" << fromFolder << ", layer " << from << ") includes "
                            << inc.to << " (" << toFolder << ", layer " << to << ")";
    }
    EXPECT_GT(checked, 500);
}

TEST(Layering, TheEngineKnowsNothingOfTheGame) {
    for (const Include& inc : Includes(kRoot / "engine"))
        EXPECT_TRUE(inc.to.rfind("game/", 0) != 0 && inc.to.rfind("app/", 0) != 0)
            << inc.from << ":" << inc.line << " includes " << inc.to;
}

}  // namespace
