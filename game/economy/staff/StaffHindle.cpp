// Staff member state: stored level and outfit, the derived prices, bonus and service score.
#include "game/economy/staff/StaffHindle.h"

#include "engine/core/Random.h"
#include "game/core/DataManager.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/economy/staff/Cloth.h"

namespace game {

// Reads the stored level and outfit for one record, falling back to not hired and the default
// outfit. The prices, bonus and score are not stored but worked out from the level on each call,
// so they follow a SetLevel or SetClothId at once.
StaffHindle::StaffHindle(StaffData d, int i) : data(std::move(d)), index(i) {
    level = SPrefStore::GetInt(LevelIndex(), -1);
    clothId = SPrefStore::GetString(ClothIndex(), data.defaultCloth);
}

std::string StaffHindle::LevelIndex() const { return PrefKeys::Staff_Level(data.id); }
std::string StaffHindle::ClothIndex() const { return PrefKeys::Staff_Cloth(data.id); }

void StaffHindle::SetLevel(int value) {
    level = value;
    SPrefStore::SetInt(LevelIndex(), value);
}

void StaffHindle::SetClothId(const std::string& value) {
    clothId = value;
    SPrefStore::SetString(ClothIndex(), value);
}

int StaffHindle::Price() const {
    if (level < 0) return data.price;
    // The first upgrade, from level 0, costs upgradePrice alone. With an upgradePrice of 100 and
    // an upgradeLevel of 50, the step from level 3 costs 100 + 3 * 50 = 250.
    return data.upgradePrice + level * data.upgradeLevel;
}

float StaffHindle::Work() const { return level < 0 ? 0.f : data.work + data.upgradeWorkLevel * level; }

float StaffHindle::NextWork() const { return data.work + data.upgradeWorkLevel * (level + 1); }

int StaffHindle::Score() const {
    if (level < 0) return 0;
    int service = 0;
    // The outfit model loads after this one; until it exists the outfit adds nothing.
    if (DataManager::HasModle("Cloth"))
        if (const ClothHindle* c = DataManager::GetModle<Cloth>()->Get(clothId)) service = c->data.service;
    return data.score + level * data.upgradeScoreLevel + service;
}

int StaffHindle::NextScore() const { return data.score + data.upgradeScoreLevel * (level + 1); }

int StaffHindle::TierOf(int level) {
    if (level < 0) return 0;
    if (level <= 3) return 1;
    if (level <= 8) return 2;
    return 3;
}

MoyuAward StaffHindle::Award() const { return AwardFor(engine::Random::Global().Value()); }

MoyuAward StaffHindle::AwardFor(float draw) const {
    if (data.moyuAwards.empty()) return MoyuAward{};
    float sum = 0;
    for (const MoyuAward& a : data.moyuAwards) {
        // Rates act as shares of the draw: with rates 0.2 and 0.5, a draw of 0.1 takes the first
        // entry, 0.6 the second (the sum is then 0.7), and 0.9 passes both and falls back to the
        // first.
        sum += a.rate;
        if (draw < sum) return a;
    }
    return data.moyuAwards.front();
}

}  // namespace game
