// The game's models loaded from the baked record sets over an in-memory store, in either language.
// Reload() starts the models afresh over the same store, as the next start of the game would.
#pragma once
#include <filesystem>

#include "engine/resources/Resources.h"
#include "game/core/DataManager.h"
#include "game/data/LanguageManager.h"
#include "tests/data/TempProfile.h"

namespace lktest {

class LoadedModels {
public:
    explicit LoadedModels(bool chinese = true) : previousRoot_(engine::Resources::Root()) {
        engine::Resources::SetRoot(LK_RES_DIR);
        Reload(chinese);
    }
    ~LoadedModels() {
        game::DataManager::Clear();
        game::LanguageManager::Reset();
        engine::Resources::SetRoot(previousRoot_);
    }
    LoadedModels(const LoadedModels&) = delete;
    LoadedModels& operator=(const LoadedModels&) = delete;

    void Reload(bool chinese) {
        game::DataManager::Clear();
        game::LanguageManager::Reset();
        game::LanguageManager::SetIsChinese(chinese);
        game::DataManager::Init();
    }

    template <class T>
    T& Get() {
        return *game::DataManager::GetModle<T>();
    }

private:
    ScopedMemoryPrefs prefs_;
    std::filesystem::path previousRoot_;
};

}  // namespace lktest
