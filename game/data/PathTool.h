// Where workbooks and data files are found: the packaged-app form, and the content folder the bake reads.
#pragma once
#include <string>
#include <string_view>

namespace game {

class PathTool {
public:
    // The app's data path (the packaged app's root); empty until the platform sets it.
    static inline std::string dataPath;

    static std::string GetDataRootPath(std::string_view fileName);
    // "jar:file://" + data path + "!/assets/" + folder + "/".
    static std::string GetStreamingAssetsPath(std::string_view folder);
    // The "Excel" streaming-assets folder + fileName + ".xlsx".
    static std::string ExcelPath(std::string_view fileName);

    // The desktop build reads workbooks at build time: contentDir + "/excel/" + fileName + ".xlsx".
    static std::string ContentExcelPath(std::string_view contentDir, std::string_view fileName);
};

}  // namespace game
