// The online-time award chain and its two stored values.
#include "game/economy/online/OnlineAward.h"

#include <stdexcept>
#include <string>

#include "engine/core/Clock.h"
#include "game/data/LocalDataBase.h"
#include "game/data/SPrefStore.h"

namespace game {

// Keeps the position in the award chain and the moment the pending award falls due, in memory and
// in the preference store. Init comes first: it loads the table the range checks rely on and
// restores the stored pair. Later changes go through the two setters, which update memory and
// store together.
void OnlineAward::Init() {
    LocalOnLineAward local;
    local.LoadByName("OnlineAward");
    data = std::move(local.data);
    award = SPrefStore::GetInt(AwardIndex, -1);
    if (SPrefStore::HasKey(TimeIndex)) targetAwardTime = SPrefStore::GetDateTime(TimeIndex, engine::DateTime::MinValue());
}

void OnlineAward::SetAward(int index) {
    award = index;
    // An index of -1 or data.size() sets no new due time and leaves the old one, so the time means
    // something only while IsPending holds.
    if (index >= 0 && index < static_cast<int>(data.size()))
        SetTargetAwardTime(engine::Clock::Now().AddSeconds(data[index].seconds));
    SPrefStore::SetInt(AwardIndex, index);
}

void OnlineAward::SetTargetAwardTime(engine::DateTime when) {
    targetAwardTime = when;
    SPrefStore::SetDateTime(TimeIndex, when);
}

engine::TimeSpan OnlineAward::GetAwardTimeSpan() const { return targetAwardTime - engine::Clock::Now(); }

const OnLineData& OnlineAward::GetCurAward() const {
    if (award < 0 || award >= static_cast<int>(data.size()))
        throw std::out_of_range("online award index " + std::to_string(award) + " is outside the table");
    return data[award];
}

void OnlineAward::ShiftTarget(engine::TimeSpan gap) {
    if (IsPending()) SetTargetAwardTime(targetAwardTime + gap);
}

}  // namespace game
