// Workbook and data paths.
#include "game/data/PathTool.h"

namespace game {

// Builds paths by plain concatenation, reading dataPath at each call, so it must be set first;
// only ContentExcelPath does without it. GetStreamingAssetsPath ends in "/", which lets ExcelPath
// append "Menu.xlsx" directly.
std::string PathTool::GetDataRootPath(std::string_view fileName) {
    return dataPath + "/" + std::string(fileName);
}

std::string PathTool::GetStreamingAssetsPath(std::string_view folder) {
    return "jar:file://" + dataPath + "!/assets/" + std::string(folder) + "/";
}

std::string PathTool::ExcelPath(std::string_view fileName) {
    return GetStreamingAssetsPath("Excel") + std::string(fileName) + ".xlsx";
}

std::string PathTool::ContentExcelPath(std::string_view contentDir, std::string_view fileName) {
    return std::string(contentDir) + "/excel/" + std::string(fileName) + ".xlsx";
}

}  // namespace game
