// Reading the template path table.
#include "game/ui/ResPath.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace game {

// Fills the name-to-path table that GetPath answers from, so it has to run before the first
// lookup. Each call starts from an empty table, and failures are logged instead of reaching the
// caller.
void ResPath::Init() {
    pathDic.clear();
    try {
        std::optional<std::string> text = engine::Resources::LoadText(pathFilePath);
        if (!text) throw std::runtime_error("resource not found");
        size_t pos = 0;
        int lineNo = 0;
        while (pos <= text->size()) {
            size_t end = text->find_first_of("\r\n", pos);
            if (end == std::string::npos) end = text->size();
            std::string line = text->substr(pos, end - pos);
            // Steps past one line-end character. For CR LF the LF then yields an empty line, which
            // is skipped; at the end of the text pos becomes size + 1 and the loop ends.
            pos = end + 1;
            ++lineNo;
            if (line.empty()) continue;
            size_t tab = line.find('\t');
            if (tab == std::string::npos)
                throw std::runtime_error("line " + std::to_string(lineNo) + " has no TAB: " + line);
            std::string name = line.substr(0, tab);
            // For "Row", TAB, "ui/Row", TAB, "x" the TABs are at 3 and 10, so the path is 10 - 3 -
            // 1 = 6 characters long.
            size_t pathEnd = line.find('\t', tab + 1);
            std::string path =
                line.substr(tab + 1, pathEnd == std::string::npos ? std::string::npos : pathEnd - tab - 1);
            if (!pathDic.emplace(name, path).second) throw std::runtime_error("repeated name " + name);
        }
    } catch (const std::exception& e) {
        engine::Log::Error("check filePath --->" + pathFilePath + "   " + e.what());
    }
}

std::optional<std::string> ResPath::GetPath(const std::string& name) {
    auto it = pathDic.find(name);
    if (it == pathDic.end()) {
        engine::Log::Info("get path name is not exist ->" + name);
        return std::nullopt;
    }
    return it->second;
}

}  // namespace game
