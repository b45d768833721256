// Resource discovery for builds, installed packages and packages unpacked into any folder.
#include "InstallPaths.h"

#include <system_error>

namespace fs = std::filesystem;

std::vector<fs::path> InstallPaths::Candidates(const fs::path& exe, const std::string& compiledResDir) {
    std::vector<fs::path> out;
    if (!exe.empty()) {
        fs::path dir = exe.parent_path();
        // Installed: <prefix>/bin or <prefix>/games next to <prefix>/share/lantern-kitchen. Relative to the
        // executable, so a package unpacked into a scratch folder finds its own resources, not the system's.
        out.push_back(dir.parent_path() / "share" / "lantern-kitchen" / "res");
        out.push_back(dir / "res");               // a portable folder
        out.push_back(dir.parent_path() / "res");  // the build tree: build/app/lantern-kitchen, build/res
    }
    if (!compiledResDir.empty()) out.emplace_back(compiledResDir);
    return out;
}

fs::path InstallPaths::Executable() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

std::string InstallPaths::ResourceDir(const std::string& compiledResDir) {
    for (const fs::path& dir : Candidates(Executable(), compiledResDir)) {
        std::error_code ec;
        if (fs::is_regular_file(dir / "scene" / "GameScene.json", ec)) return dir.string();
    }
    return compiledResDir;
}
