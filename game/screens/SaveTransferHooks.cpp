// Storage of the settings window's save hooks.
#include "game/screens/SaveTransferHooks.h"

namespace game {

std::function<std::string()>& SaveTransferHooks::Export() {
    static std::function<std::string()> hook;
    return hook;
}

std::function<std::string()>& SaveTransferHooks::Import() {
    static std::function<std::string()> hook;
    return hook;
}

}  // namespace game
