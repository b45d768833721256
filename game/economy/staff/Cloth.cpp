// Outfit model: an outfit is owned from the start exactly when it is its member's default.
#include "game/economy/staff/Cloth.h"

#include "game/core/DataManager.h"
#include "game/data/LocalDataBase.h"
#include "game/economy/staff/Staff.h"

namespace game {

// Builds the outfit list from the table and finds outfits by id. Load needs the Staff model to be
// filled first, since without an owner no outfit counts as a default. The index maps an id to a
// position in `data`, so pointers from Get last only until the next Load.
void Cloth::Init() {
    LocalCloth set;
    set.LoadByName("Cloth");
    Load(std::move(set.data));
}

void Cloth::Load(std::vector<ClothData> records) {
    Staff* staff = DataManager::HasModle("Staff") ? DataManager::GetModle<Staff>() : nullptr;
    data.clear();
    byId_.clear();
    data.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const StaffHindle* owner = staff ? staff->Get(records[i].staffId) : nullptr;
        bool isDefault = owner && owner->data.defaultCloth == records[i].id;
        data.emplace_back(std::move(records[i]), isDefault);
        // The id is read from the new handle because records[i] has been moved from. If an id
        // occurs twice, emplace keeps the first position.
        byId_.emplace(data.back().data.id, i);
    }
}

ClothHindle* Cloth::Get(const std::string& id) {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &data[it->second];
}

}  // namespace game
