// Where the game finds its baked resources: beside the executable in a build, under the data prefix once
// installed, and the build folder it was compiled for as the last resort.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

class InstallPaths {
public:
    // The folders tried, in order, for an executable at `exe` built with `compiledResDir`.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& exe,
                                                         const std::string& compiledResDir);
    // The first candidate that holds the scene file; the compiled-in folder when none does.
    static std::string ResourceDir(const std::string& compiledResDir);
    // The running executable (from /proc/self/exe), or empty.
    static std::filesystem::path Executable();
};
