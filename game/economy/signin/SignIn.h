// The sign-in rewards: rounds of seven records from the "SignIn" table; after the last full round the last
// round repeats.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Modle.h"
#include "game/data/SignInData.h"

namespace game {

class SignIn : public Modle {
public:
    static constexpr int SignInRound = 7;

    // The table is read when a round is first built, not at start.
    void Init() override {}

    // The current round's records by id (rebuilt by GetSignData).
    std::map<int, SignInData> data;

    // The seven records of the round holding day `signDay` (counted from 1).
    std::vector<SignInData> GetSignData(int signDay);
    const SignInData* Find(int id) const;

    // Replaces the table (tests); otherwise it is read from the record set on first use.
    void Load(std::vector<SignInData> records);

    // A reward's kind by its type text: the currencies are two-character words ("硬币", "粮票"), so the
    // length is counted in characters, not bytes.
    static int CharCount(const std::string& text);
    static bool IsCloth(const std::string& type) { return CharCount(type) > 2 && type.rfind("cloth", 0) == 0; }
    static bool IsStaff(const std::string& type) { return CharCount(type) > 2 && !IsCloth(type); }

private:
    std::optional<std::vector<SignInData>> table_;
};

}  // namespace game
