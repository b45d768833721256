// The staff model: every member in workbook order, the hired counts per type and the service score total.
#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/Modle.h"
#include "game/economy/staff/StaffHindle.h"

namespace game {

class Staff : public Modle {
public:
    static constexpr int MaxLevel = 10;

    // Members in workbook order.
    std::vector<StaffHindle> data;
    // Service score over all members; set by CountScore.
    int totalScore = 0;
    // typeIcon -> members of that type / hired members of that type (0 when none is hired).
    std::map<int, int> staffTypeTotalNum;
    std::map<int, int> staffTypeNum;

    void Init() override;
    // Loads members from records already read (tests and Init).
    void Load(std::vector<StaffData> records);

    StaffHindle* Get(const std::string& id);
    void UpdateStffTypeNum();
    void CountScore();
    int OwnStaffNum() const;
    // Sum of Work over the members whose bonus is of kind `func`; members not hired add 0.
    float CountFunc(DecorationFunc func) const;

private:
    std::unordered_map<std::string, size_t> byId_;
};

}  // namespace game
