// The template path table: template name -> resource path, read once from the text resource "TemplatePath".
#pragma once
#include <map>
#include <optional>
#include <string>

namespace game {

class ResPath {
public:
    static inline const std::string pathFilePath = "TemplatePath";
    static inline std::map<std::string, std::string> pathDic;

    // One entry per line: name TAB path (further TAB fields ignored); CR, LF or CR LF line ends, empty lines
    // skipped. A missing resource, a line without a TAB or a repeated name stops the load there: the entries
    // read so far stay and the error "check filePath --->TemplatePath   " + the reason is logged.
    static void Init();
    // The stored path; for an unknown name logs "get path name is not exist ->" + name and returns none.
    static std::optional<std::string> GetPath(const std::string& name);
};

}  // namespace game
