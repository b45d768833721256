// One gift pack's live state.
#include "game/economy/packs/PayAwardHindle.h"

#include "engine/core/Clock.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"

namespace game {

// Keeps a pack's counters and claim time in memory and in SPrefStore, keyed by data.type. The
// constructor reads them once, and each setter writes field and store together, so the getters
// need no store access.
PayAwardHindle::PayAwardHindle(PayAwardData record) : data(std::move(record)) {
    buyTimes = SPrefStore::GetInt(PrefKeys::payaward(data.type), 0);
    getAwardTime = SPrefStore::GetDateTime(PrefKeys::payaward_special_time(data.type), engine::DateTime::MinValue());
    popTimes = SPrefStore::GetInt(PrefKeys::Payaward_pop(data.type), data.popTimes);
    adTimes = SPrefStore::GetInt(PrefKeys::AdTimesIndex(data.type), 0);
}

void PayAwardHindle::SetBuyTimes(int value) {
    buyTimes = value;
    SPrefStore::SetInt(PrefKeys::payaward(data.type), value);
}

void PayAwardHindle::SetGetAwardTime(engine::DateTime when) {
    getAwardTime = when;
    SPrefStore::SetDateTime(PrefKeys::payaward_special_time(data.type), when);
}

void PayAwardHindle::SetPopTimes(int value) {
    popTimes = value;
    SPrefStore::SetInt(PrefKeys::Payaward_pop(data.type), value);
}

void PayAwardHindle::SetAdTimes(int value) {
    adTimes = value;
    SPrefStore::SetInt(PrefKeys::AdTimesIndex(data.type), value);
}

void PayAwardHindle::ResetBuyTimes() {
    SetPopTimes(data.popTimes);
    // Such a pack gets its pop-ups back but keeps its buy count and claim time.
    if (data.itemId == NeverResetItem) return;
    SetBuyTimes(0);
    // With getTime 3600, a reset at 10:00 makes the pack claimable at 11:00.
    if (IsTimed()) SetGetAwardTime(engine::Clock::Now().AddSeconds(data.getTime));
}

// Zero or negative once the claim time has come, which IsCouldGet takes as ready.
engine::TimeSpan PayAwardHindle::GetSpan() const { return getAwardTime - engine::Clock::Now(); }

}  // namespace game
