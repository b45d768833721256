// The desktop's save buttons: export writes the saved game to a file in the player's home folder; import
// checks that file, leaves it beside the store for the next start and starts the game again, which imports
// it before anything reads the store (so nothing this run writes at quit lands on the imported progress).
#pragma once
#include <filesystem>

#include "engine/platform/Prefs.h"

class AppSession;

namespace DesktopSaveTransfer {

inline constexpr const char* kPendingName = "import-pending.json";

// ~/LanternKitchen-save.json (the profile folder when there is no home).
std::filesystem::path SaveFilePath(const std::filesystem::path& profileDir);
// Installs the settings window's export and import buttons for this run.
void Install(AppSession& app, const std::filesystem::path& profileDir);
// At start, before the game boots: imports a save that the import button left, if any.
void ApplyPending(engine::Prefs& store, const std::filesystem::path& profileDir);

}  // namespace DesktopSaveTransfer
