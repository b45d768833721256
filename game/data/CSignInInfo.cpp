// The sign-in record's stored form.
#include "game/data/CSignInInfo.h"

#include "engine/core/Json.h"
#include "game/data/RecordNumber.h"

namespace game {

// Converts the sign-in record to JSON text and back, and reads its stored date. The date stays
// text in both directions and is parsed here on each call, so a malformed one does not make
// FromJson reject the record; it reads as DateTime::MinValue.
engine::DateTime CSignInInfo::LastSignIn() const {
    return engine::DateTime::Parse(lastSignInStr).value_or(engine::DateTime::MinValue());
}

std::string CSignInInfo::ToJson() const {
    engine::Json list = engine::Json::array();
    for (const CSignInAward& a : awardList) list.push_back({{"type", a.type}, {"num", a.num}});
    engine::Json j = {{"lastSignInStr", lastSignInStr},
                      {"awardList", list},
                      {"iSignedDays", iSignedDays},
                      {"bSignToday", bSignToday}};
    return j.dump();
}

std::optional<CSignInInfo> CSignInInfo::FromJson(const std::string& text) {
    engine::Json j = engine::ParseJsonOrDiscard(text);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    CSignInInfo info;
    try {
        // A missing or wrongly typed text, flag or list keeps the struct's default: "bSignToday":
        // 1 is a number, not a boolean, so the flag stays false.
        if (auto it = j.find("lastSignInStr"); it != j.end() && it->is_string()) info.lastSignInStr = it->get<std::string>();
        info.iSignedDays = RecordNumber::Read(j, "iSignedDays", info.iSignedDays, "SI7");
        if (auto it = j.find("bSignToday"); it != j.end() && it->is_boolean()) info.bSignToday = it->get<bool>();
        if (auto it = j.find("awardList"); it != j.end() && it->is_array())
            for (const engine::Json& a : *it) {
                // Entries that are not objects are dropped, so the list can come back shorter than
                // stored.
                if (!a.is_object()) continue;
                CSignInAward award;
                award.type = RecordNumber::Read(a, "type", award.type, "SI7");
                award.num = RecordNumber::Read(a, "num", award.num, "SI7");
                info.awardList.push_back(award);
            }
    } catch (const engine::Json::exception&) {
        // A JSON exception discards the half-filled record as a whole.
        return std::nullopt;
    }
    return info;
}

}  // namespace game
