// Assembles every sprite family into a catalog from the built-in defaults and the baked data.
#pragma once

#include <string>
#include <vector>

#include "GameData.h"
#include "SpriteCatalog.h"

class ArtRecipes {
public:
    // Defaults first, then every name the data uses (data wins on a shared name). Names the data uses that
    // no recipe can draw go to `unknown` ("file: name (why)").
    // `withDefaults` = false leaves out the built-in roster, guests, crops and decoration chains (the data
    // then names everything; fixed-name families are always drawn).
    static void Build(SpriteCatalog& c, const GameData& defaults, const GameData* data,
                      std::vector<std::string>& unknown, std::vector<std::string>& warnings, bool withDefaults = true);
    // Every sprite name the game will ask for, given this data (fixed names included).
    static std::vector<std::string> RequiredNames(const GameData& d);

private:
    static void AddFromData(SpriteCatalog& c, const GameData& d, std::vector<std::string>& unknown,
                            std::vector<std::string>& warnings);
};
