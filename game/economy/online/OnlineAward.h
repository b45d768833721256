// The online-time award chain: each award is due a fixed number of seconds after the previous one was
// collected; the chain starts again every day.
#pragma once
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "game/core/Modle.h"
#include "game/data/OnLineData.h"

namespace game {

class OnlineAward : public Modle {
public:
    static constexpr const char* AwardIndex = "OnLineAward";
    static constexpr const char* TimeIndex = "OnlineTime";

    void Init() override;
    // Replaces the table (tests).
    void Load(std::vector<OnLineData> records) { data = std::move(records); }

    std::vector<OnLineData> data;

    // -1: not started today; data.size(): all collected.
    int Award() const { return award; }
    // Stores the index; an index inside the table also makes that award due its `seconds` from now.
    void SetAward(int index);
    engine::DateTime TargetAwardTime() const { return targetAwardTime; }
    void SetTargetAwardTime(engine::DateTime when);
    engine::TimeSpan GetAwardTimeSpan() const;

    bool IsGetAll() const { return award >= static_cast<int>(data.size()); }
    // A stage is pending (0 .. n-1).
    bool IsPending() const { return award >= 0 && !IsGetAll(); }
    // The record at the index; throws std::out_of_range outside the table.
    const OnLineData& GetCurAward() const;

    // Time away does not count: a pending award's due time moves on by the gap.
    void ShiftTarget(engine::TimeSpan gap);

private:
    int award = -1;
    engine::DateTime targetAwardTime;
};

}  // namespace game
