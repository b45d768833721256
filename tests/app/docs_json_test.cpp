// The JSON samples in the README and docs/ are valid, so a reader can copy one and start from it: every
// ```json block parses whole, and every other block that starts like JSON parses whole or line by line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/HostConfig.h"

namespace {

const std::filesystem::path kRoot = LK_SOURCE_DIR;

struct Block {
    std::string file;
    int line = 0;  // of the opening fence
    std::string tag;
    std::string text;
};

std::vector<Block> FencedBlocks(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<Block> blocks;
    Block open;
    bool inside = false;
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (line.rfind("```", 0) == 0) {
            if (!inside) open = Block{file.filename().string(), n, line.substr(3), {}};
            else blocks.push_back(open);
            inside = !inside;
        } else if (inside) {
            open.text += line + "\n";
        }
    }
    return blocks;
}

bool LooksLikeJson(const std::string& text) {
    size_t at = text.find_first_not_of(" \n\t");
    return at != std::string::npos && (text[at] == '{' || text[at] == '[');
}

// Empty when the text is JSON (comments allowed, as the game's readers allow them); else the parser's words.
std::string JsonError(const std::string& text) {
    try {
        engine::ParseJson(text, true);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(DocsJson, EveryJsonBlockParses) {
    std::vector<std::filesystem::path> files = {kRoot / "README.md"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kRoot / "docs"))
        if (entry.path().extension() == ".md") files.push_back(entry.path());
    int checked = 0;
    for (const auto& file : files)
        for (const Block& b : FencedBlocks(file)) {
            if (b.tag != "json" && !(b.tag.empty() && LooksLikeJson(b.text))) continue;
            ++checked;
            SCOPED_TRACE(b.file + ":" + std::to_string(b.line));
            std::string whole = JsonError(b.text);
            if (whole.empty()) continue;
            ASSERT_NE(b.tag, "json") << whole;
            // An untagged block may be JSON lines, one value a line.
            std::istringstream lines(b.text);
            for (std::string line; std::getline(lines, line);) {
                if (!line.empty()) {
                    EXPECT_EQ(JsonError(line), "") << line;
                }
            }
        }
    EXPECT_GE(checked, 3);
}

// The host configuration sample is more than valid: the desktop host reads every field of it without a
// complaint.
TEST(DocsJson, TheHostConfigSampleLoadsCleanly) {
    for (const Block& b : FencedBlocks(kRoot / "docs/platform.md")) {
        if (b.tag != "json" || b.text.find("\"mainChannel\"") == std::string::npos) continue;
        engine::LogCapture log;
        engine::HostConfig config = engine::HostConfig::FromJson(engine::ParseJson(b.text, true), "docs/platform.md");
        EXPECT_EQ(config.cutoutHeight, 90);
        EXPECT_EQ(config.settings.size(), 7u);
        for (const auto& line : log.lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
        return;
    }
    FAIL() << "docs/platform.md has no host configuration sample";
}

}  // namespace
