/*
 * Keeps the tutorials in a map by id and answers for a record or its passed flag.
 */
#include "game/screens/guide/Guide.h"

#include "engine/core/Log.h"
#include "game/data/LocalDataBase.h"

namespace game {

void Guide::Init() {
    LocalGuide set;
    set.LoadByName("Guide");
    SetData(std::move(set.data));
}

void Guide::SetData(std::vector<GuideData> sets) {
    guides.clear();
    for (auto& g : sets) {
        // The id is copied out first, because g.id can no longer be relied on once the record is
        // moved into the handle.
        std::string id = g.id;
        if (!guides.emplace(id, GuideHindle(std::move(g))).second)
            engine::Log::Error("the guide set has the tutorial '" + id + "' twice; the first is kept");
    }
}

GuideHindle* Guide::Get(const std::string& id) {
    auto it = guides.find(id);
    return it == guides.end() ? nullptr : &it->second;
}

bool Guide::IsPass(const std::string& id) {
    GuideHindle* g = Get(id);
    return !g || g->isPass();
}

}  // namespace game
