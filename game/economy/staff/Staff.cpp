// Staff model: loads the roster and keeps the per-type counters and the service total.
#include "game/economy/staff/Staff.h"

#include "game/data/LocalDataBase.h"

namespace game {

// Builds the roster from the "Staff" records and answers lookups and sums over it. Load fills the
// members and the id index together and then counts the hired ones. The hired counters and
// totalScore are snapshots: after a level change, UpdateStffTypeNum and CountScore have to be
// called again.
void Staff::Init() {
    LocalStaff set;
    set.LoadByName("Staff");
    Load(std::move(set.data));
}

void Staff::Load(std::vector<StaffData> records) {
    data.clear();
    byId_.clear();
    staffTypeTotalNum.clear();
    data.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        data.emplace_back(std::move(records[i]), static_cast<int>(i));
        // With a repeated id the first member keeps the entry, since emplace does not overwrite;
        // the later one is still in `data` and in the totals.
        byId_.emplace(data.back().data.id, i);
        ++staffTypeTotalNum[data.back().data.typeIcon];
    }
    UpdateStffTypeNum();
}

StaffHindle* Staff::Get(const std::string& id) {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &data[it->second];
}

void Staff::UpdateStffTypeNum() {
    staffTypeNum.clear();
    // Adding 0 still creates the entry, so a type with nobody hired reads 0 instead of being
    // absent.
    for (const StaffHindle& s : data) staffTypeNum[s.data.typeIcon] += s.IsUnlock() ? 1 : 0;
}

void Staff::CountScore() {
    int total = 0;
    for (const StaffHindle& s : data) total += s.Score();
    totalScore = total;
}

int Staff::OwnStaffNum() const {
    int n = 0;
    for (const StaffHindle& s : data) n += s.IsUnlock() ? 1 : 0;
    return n;
}

float Staff::CountFunc(DecorationFunc func) const {
    float sum = 0;
    for (const StaffHindle& s : data)
        if (s.data.func == func) sum += s.Work();
    return sum;
}

}  // namespace game
