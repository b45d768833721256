// A fresh profile folder per test, removed afterwards; optionally installed as the game's store.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Prefs.h"

namespace lktest {

class TempProfile {
public:
    TempProfile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lk-profile-XXXXXX").string();
        dir = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempProfile() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    TempProfile(const TempProfile&) = delete;
    TempProfile& operator=(const TempProfile&) = delete;

    std::string dir;
};

// An in-memory store as the current one for the test's lifetime.
class ScopedMemoryPrefs {
public:
    ScopedMemoryPrefs() : prefs(engine::Prefs::OpenInMemory()) { engine::Prefs::SetCurrent(prefs.get()); }
    ~ScopedMemoryPrefs() { engine::Prefs::SetCurrent(nullptr); }
    std::unique_ptr<engine::Prefs> prefs;
};

}  // namespace lktest
