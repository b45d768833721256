// The restaurant's level: the level rows, the stored level, the three score conditions and the name rule.
#pragma once
#include <string>
#include <vector>

#include "game/core/Modle.h"
#include "game/data/RestaurantData.h"

namespace game {

class Restaurant : public Modle {
public:
    static constexpr const char* LevelIndex = "Restaurant";

    enum class ConditionType : int { Facility = 0, Serve = 1, Food = 2 };

    // The level rows, indexed by level from 0.
    std::vector<RestaurantData> data;

    // Reads the stored level and the "Restaurant" record set.
    void Init() override;

    int Level() const { return level; }
    // Stores the level at once.
    void SetLevel(int value);
    const RestaurantData& curLevel() const;
    bool IsMaxLevel() const { return level >= static_cast<int>(data.size()) - 1; }
    // The row the conditions are shown with: the next level's, or the current one at the top.
    const RestaurantData& ConditionRow() const;

    // All three scores reach the next level's targets (false at the top level).
    bool IsCouldUpgrade() const;

    // The live score a condition compares: decorations in use, staff, owned dishes.
    static int CurrentScore(ConditionType type);
    // What `row` asks of that score.
    static int TargetScore(const RestaurantData& row, ConditionType type);

    // The restaurant-name rule: every character is in the code range 'A'..'z' (which also holds the six signs
    // between 'Z' and 'a', the underscore among them), a digit, or a CJK ideograph U+4E00..U+9FA5. Empty is
    // allowed.
    static bool IsNameAllowed(const std::string& name);

private:
    int level = 0;
};

}  // namespace game
