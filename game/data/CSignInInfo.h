// The sign-in record kept under "SI7": the last claim, this round's rewards and the days claimed in it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace game {

// One reward of the round: `type` is the sign-in record's id, `num` is 1.
struct CSignInAward {
    int type = 0;
    int num = 1;
    bool operator==(const CSignInAward&) const = default;
};

struct CSignInInfo {
    std::string lastSignInStr = engine::DateTime::MinValue().ToString();
    std::vector<CSignInAward> awardList;
    int iSignedDays = 0;
    bool bSignToday = false;

    // The last claim; an unreadable text reads as never.
    engine::DateTime LastSignIn() const;
    void SetLastSignIn(engine::DateTime when) { lastSignInStr = when.ToString(); }

    std::string ToJson() const;
    // nullopt when the text is not a sign-in record (the caller starts a fresh one).
    static std::optional<CSignInInfo> FromJson(const std::string& text);
};

}  // namespace game
