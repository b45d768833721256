// One gift pack's live state: its record, today's buy count, the timed claim, the pop-ups left and ad views.
#pragma once
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "game/data/PayAwardData.h"

namespace game {

class PayAwardHindle {
public:
    // Reads the pack's four stored values.
    explicit PayAwardHindle(PayAwardData data);

    PayAwardData data;

    int BuyTimes() const { return buyTimes; }
    void SetBuyTimes(int value);
    engine::DateTime GetAwardTime() const { return getAwardTime; }
    void SetGetAwardTime(engine::DateTime when);
    int PopTimes() const { return popTimes; }
    void SetPopTimes(int value);
    int AdTimes() const { return adTimes; }
    void SetAdTimes(int value);

    // Under the buy limit (-1 = no limit).
    bool IsCouldBuy() const { return data.couldBuyTimes == -1 || buyTimes < data.couldBuyTimes; }
    engine::TimeSpan GetSpan() const;
    bool IsCouldGet() const { return IsCouldBuy() && GetSpan().Ticks() <= 0; }
    bool IsTimed() const { return data.getTime > 0; }
    // The daily reset: pop-ups back to the record's; unless the pack is never reset (item 5), the buy count
    // to 0 and a timed pack's wait restarted from now.
    void ResetBuyTimes();
    static constexpr int NeverResetItem = 5;

private:
    int buyTimes = 0;
    engine::DateTime getAwardTime = engine::DateTime::MinValue();
    int popTimes = 0;
    int adTimes = 0;
};

}  // namespace game
