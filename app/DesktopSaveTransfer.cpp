// Export and import from the settings window, and the import that waits for the next start.
#include "DesktopSaveTransfer.h"

#include <cstdlib>

#include "AppSession.h"
#include "SaveFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Host.h"
#include "game/core/ScriptMain.h"
#include "game/data/LanguageManager.h"
#include "game/screens/SaveTransferHooks.h"

namespace fs = std::filesystem;

namespace DesktopSaveTransfer {

// An empty HOME counts as none. Both hooks below build their path here, so import looks exactly
// where export wrote.
fs::path SaveFilePath(const fs::path& profileDir) {
    const char* home = std::getenv("HOME");
    return (home && *home ? fs::path(home) : profileDir) / "LanternKitchen-save.json";
}

// The export hook keeps a reference to app, so app must outlive it; profileDir is copied into both
// hooks.
void Install(AppSession& app, const fs::path& profileDir) {
    using game::LanguageManager;
    game::SaveTransferHooks::Export() = [&app, profileDir] {
        fs::path file = SaveFilePath(profileDir);
        std::string error;
        // The store is looked up at each call, not when the hook is installed. With no store open,
        // error stays empty and the returned text is the language string alone.
        if (!app.prefs() || !SaveFile::Export(*app.prefs(), file, error)) {
            engine::Log::Errorf("the save was not exported: {}", error);
            return LanguageManager::GetLanguage("setting_save_export_failed") + error;
        }
        engine::Log::Infof("save exported to {}", file.string());
        return LanguageManager::GetLanguage("setting_save_exported") + file.string();
    };
    game::SaveTransferHooks::Import() = [profileDir] {
        fs::path file = SaveFilePath(profileDir);
        std::string error;
        // Only a check: the entries are dropped here, and ApplyPending reads the staged copy
        // afresh.
        if (!SaveFile::Read(file, error)) {
            engine::Log::Warningf("the save '{}' was not imported: {}", file.string(), error);
            return LanguageManager::GetLanguage("setting_save_import_refused") + error;
        }
        std::error_code ec;
        // Overwriting lets a second import replace one still waiting; without it the copy would
        // fail on the existing file.
        fs::copy_file(file, profileDir / kPendingName, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            engine::Log::Errorf("the save '{}' could not be staged: {}", file.string(), ec.message());
            return LanguageManager::GetLanguage("setting_save_import_refused") + ec.message();
        }
        engine::Log::Infof("save '{}' checked; starting again to import it", file.string());
        if (game::ScriptMain* main = game::ScriptMain::Inst()) main->OnApplicationQuit();
        if (engine::Engine* e = engine::Engine::Current()) e->RequestQuit();
        engine::Host::Get().StartAgainAfterQuit();
        // Empty means the import is staged; both failures above return text.
        return std::string();
    };
}

void ApplyPending(engine::Prefs& store, const fs::path& profileDir) {
    fs::path pending = profileDir / kPendingName;
    std::error_code ec;
    // A failed lookup also yields false, so it counts as nothing waiting.
    if (!fs::exists(pending, ec)) return;
    std::string error;
    auto entries = SaveFile::Read(pending, error);
    if (!entries) {
        engine::Log::Errorf("the save waiting to be imported is refused: {}", error);
    } else {
        fs::path backup = SaveFile::BackupPath(profileDir);
        if (SaveFile::Import(store, *entries, backup, error))
            engine::Log::Infof("save imported ({} keys); the old store is kept in {}", entries->size(), backup.string());
        else
            engine::Log::Errorf("the save was not imported: {}", error);
    }
    // Removed whether imported, refused or failed, so a bad file is not retried at every start. It
    // was a copy, so the player's own file stays.
    fs::remove(pending, ec);
}

}  // namespace DesktopSaveTransfer
