// The game's models in their fixed creation order, and what runs once they are all loaded.
#pragma once

namespace game {

class ModleList {
public:
    // Registers every model with DataManager, in load order.
    static void Create();
    // Runs after every model has loaded (the staff model totals its score here).
    static void AfterLoad();
};

}  // namespace game
