// Choosing a sign-in round from the table.
#include "game/economy/signin/SignIn.h"

#include <algorithm>

#include "game/data/LocalDataBase.h"

namespace game {

// Keeps the sign-in table and hands out one round at a time. GetSignData loads the table on first
// use, picks the day's round and rebuilds `data`, which Find searches, so a pointer from Find
// lasts only until the next GetSignData. CharCount counts UTF-8 characters by skipping
// continuation bytes (10xxxxxx).
int SignIn::CharCount(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void SignIn::Load(std::vector<SignInData> records) { table_ = std::move(records); }

std::vector<SignInData> SignIn::GetSignData(int signDay) {
    if (!table_) {
        LocalSignIn local;
        local.LoadByName("SignIn");
        table_ = std::move(local.data);
    }
    const std::vector<SignInData>& rows = *table_;
    const int n = static_cast<int>(rows.size());
    // Division truncates toward zero, so day 0 (nothing signed yet) still reads round 1.
    int round = std::min((signDay - 1) / SignInRound, n / SignInRound - 1);
    data.clear();
    std::vector<SignInData> out;
    // Fewer than seven rows make the upper limit -1, so the result is empty and `data` stays
    // cleared.
    if (round < 0) return out;
    // With 30 rows, day 40 gives min(5, 3) = 3, so rows 21 to 27 are used.
    for (int i = round * SignInRound; i < round * SignInRound + SignInRound && i < n; ++i) {
        data[rows[i].id] = rows[i];
        out.push_back(rows[i]);
    }
    return out;
}

const SignInData* SignIn::Find(int id) const {
    auto it = data.find(id);
    return it == data.end() ? nullptr : &it->second;
}

}  // namespace game
