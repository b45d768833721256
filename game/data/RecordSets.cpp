// Finding and reading the baked record sets under the resource root.
#include "game/data/LocalDataBase.h"

#include "engine/resources/Resources.h"
#include "game/data/LanguageManager.h"

namespace game {

// Picks the folder of the current language and turns a baked text into the JSON array that
// LocalDataBase::Load reads record by record. PathFor asks IsChinese, which settles the language
// on first use: "Dish" becomes "Data/CH/Dish" or "Data/EN/Dish".
std::string RecordSets::PathFor(std::string_view name) {
    return std::string("Data/") + (LanguageManager::IsChinese() ? "CH" : "EN") + "/" + std::string(name);
}

engine::Json RecordSets::LoadArray(const std::string& path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) throw RecordSetError("record set " + path + " is missing or cannot be read under " +
                                    engine::Resources::Root().string());
    engine::Json json = engine::ParseJsonOrDiscard(*text);
    // A parse failure arrives as a discarded value, so it has to be tested here. An object at the
    // top is refused too, because Load indexes records by position.
    if (json.is_discarded() || !json.is_array())
        throw RecordSetError("record set " + path + " is not a JSON array (or nests deeper than " +
                             std::to_string(engine::kMaxJsonDepth) + " levels)");
    return json;
}

}  // namespace game
