// Decoration model.
#include "game/economy/decorations/Decoration.h"

#include "engine/core/Log.h"
#include "game/data/LocalDataBase.h"

namespace game {

void Decoration::Init() {
    LocalDecoration set;
    set.LoadByName("Decoration");
    Load(std::move(set.data));
}

// Both containers are rebuilt together because byId_ holds positions in data. Pointers handed out
// earlier by Find or GetDecoration are invalid after this.
void Decoration::Load(std::vector<DecorationData> records) {
    data.clear();
    byId_.clear();
    data.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        data.emplace_back(std::move(records[i]), static_cast<int>(i));
        // The id is read from the new element because records[i] has been moved from. With a
        // duplicate id, emplace keeps the first row for lookups, while data holds both.
        byId_.emplace(data.back().data.id, i);
    }
}

DecorationHindle* Decoration::Find(const std::string& id) {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &data[it->second];
}

DecorationHindle* Decoration::GetDecoration(const std::string& id) {
    DecorationHindle* d = Find(id);
    if (!d) engine::Log::Error("Decoration 未知id---" + id);
    return d;
}

}  // namespace game
