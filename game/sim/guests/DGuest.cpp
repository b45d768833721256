// Guest kinds and the member draw.
#include "game/sim/guests/DGuest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/LocalDataBase.h"

namespace game {

// Loads the guest kinds and draws a group's members from them at random; Init must run first,
// since a draw from an empty table returns nobody.
void DGuest::Init() {
    LocalGuest set;
    set.LoadByName("Guest");
    data = std::move(set.data);
    if (data.size() < 2) engine::Log::Error("the guest table needs at least two rows for a group of four");
}

std::vector<GuestData> DGuest::GetRandomGuset(int num) const {
    std::vector<GuestData> pool;
    pool.insert(pool.end(), data.begin(), data.end());
    pool.insert(pool.end(), data.begin(), data.end());
    std::vector<GuestData> out;
    // Asking for more than the pool holds gives a shorter list: three kinds yield at most six
    // guests.
    for (int i = 0; i < num && !pool.empty(); ++i) {
        int at = engine::Random::Global().Range(0, static_cast<int>(pool.size()));
        out.push_back(pool[at]);
        pool.erase(pool.begin() + at);
    }
    return out;
}

}  // namespace game
