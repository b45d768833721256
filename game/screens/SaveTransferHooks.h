// What the settings window's "export save" and "import save" buttons do. The desktop app installs both; where
// nothing is installed (a phone, a headless run) the buttons are hidden.
#pragma once
#include <functional>
#include <string>

namespace game {

struct SaveTransferHooks {
    // Each returns the text the player is shown; an import that works starts the game again instead.
    static std::function<std::string()>& Export();
    static std::function<std::string()>& Import();
    static bool Installed() { return Export() && Import(); }
};

}  // namespace game
