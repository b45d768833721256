// The daily sign-in record the scene keeps: bringing it up to date for today and claiming today's reward.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/GameScene.h"
#include "game/core/ScriptMain.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/core/StartupHooks.h"

namespace game {

namespace {
// A new day: today is on or after the day after the last claim. A clock set back keeps today signed.
bool IsSignInNewDay(const CSignInInfo& info) {
    return info.LastSignIn().Date().AddDays(1) <= engine::Clock::Now().Date();
}

std::string ListText(const std::vector<CSignInAward>& list) {
    std::string out = "[";
    for (const CSignInAward& a : list) out += (out.size() > 1 ? "," : "") + std::to_string(a.type);
    return out + "]";
}
}  // namespace

std::vector<CSignInAward> GameScene::CreateAwardsList(int) { return {}; }

std::vector<CSignInAward> ScriptMain::CreateAwardsList(int signedDays) {
    return Hooks().signInAwards ? Hooks().signInAwards(signedDays) : std::vector<CSignInAward>{};
}

int GameScene::GetSignInDaysTotal() {
    if (!SPrefStore::HasKey(PrefKeys::SIS)) SPrefStore::SetInt(PrefKeys::SIS, 0);
    return SPrefStore::GetInt(PrefKeys::SIS, 0);
}

CSignInInfo GameScene::GetSignIn() {
    if (SPrefStore::HasKey(PrefKeys::SI7)) {
        if (auto stored = CSignInInfo::FromJson(SPrefStore::GetString(PrefKeys::SI7, "")))
            signInInfo_ = *stored;
        else
            engine::Log::Warning("the stored sign-in record cannot be read; keeping the one in memory");
    }
    if (!signInInfo_) signInInfo_ = CSignInInfo{};
    CSignInInfo& info = *signInInfo_;
    const bool newDay = IsSignInNewDay(info);
    info.bSignToday = !newDay;
    const int days = GetSignInDaysTotal() + (newDay ? 1 : 0);
    info.awardList = CreateAwardsList(days);
    if (info.awardList.empty())
        engine::Log::Errorf("创建签到数据时异常 {0} {1}", ListText(info.awardList), info.awardList.size());
    // The round is over: the next new day starts the next one.
    if (newDay && info.iSignedDays >= static_cast<int>(info.awardList.size())) info.iSignedDays = 0;
    SPrefStore::SetString(PrefKeys::SI7, info.ToJson());
    return info;
}

std::optional<CSignInAward> GameScene::SignIn() {
    // Up to date first, so a window left open past midnight claims for the new day.
    GetSignIn();
    CSignInInfo& info = *signInInfo_;
    if (info.bSignToday) return std::nullopt;
    const int count = static_cast<int>(info.awardList.size());
    if (info.iSignedDays < 0 || info.iSignedDays > count - 1) {
        engine::Log::Errorf("签到失败：签到日异常 iSignedDays:{0} Count:{1}", info.iSignedDays, count);
        return std::nullopt;
    }
    if (IsSignInNewDay(info)) {
        ++info.iSignedDays;
        SPrefStore::SetInt(PrefKeys::SIS, GetSignInDaysTotal() + 1);
    }
    info.bSignToday = true;
    info.SetLastSignIn(engine::Clock::Now());
    SPrefStore::SetString(PrefKeys::SI7, info.ToJson());
    if (info.iSignedDays < 1) return std::nullopt;
    return info.awardList[info.iSignedDays - 1];
}

}  // namespace game
