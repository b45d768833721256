// The offline count: minutes since the last heartbeat, the window when there is at least one, and the
// shift of the timed rewards by the same gap.
#include "game/core/offline/OfflineAward.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/ScriptMain.h"
#include "game/core/offline/PanelOffline.h"
#include "game/data/SPrefStore.h"
#include "game/ui/UIManager.h"

namespace game {

std::int64_t OfflineAward::ClampMinutes(std::int64_t minutes, int offlineHours) {
    std::int64_t most = std::max<std::int64_t>(0, static_cast<std::int64_t>(offlineHours) * 60);
    return std::clamp<std::int64_t>(minutes, 0, most);
}

std::int32_t OfflineAward::Amount(int level, std::int64_t minutes, float bonus) {
    float base = static_cast<float>(level + 2);
    float rate = base * base * base;
    float amount = rate * static_cast<float>(minutes) * (1.0f + bonus);
    // Truncated toward zero; a value the wallet cannot hold is held at its edge instead of wrapping.
    if (!(amount > 0)) return 0;
    if (amount >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(amount);
}

void OfflineAward::Count() {
    ScriptMain* main = ScriptMain::Inst();
    if (!main || !SPrefStore::HasKey(ScriptMain::killTimeIndex)) return;
    main->SetKillAppTime(SPrefStore::GetDateTime(ScriptMain::killTimeIndex, engine::DateTime::MinValue()));
    engine::DateTime now = engine::Clock::Now();
    engine::TimeSpan gap = now - main->KillAppTime();
    std::int64_t minutes = static_cast<std::int64_t>(gap.TotalMinutes());
    if (minutes >= 1) {
        Inputs in = CurrentInputs();
        minutes = ClampMinutes(minutes, in.offlineHours);
        std::int32_t award = Amount(in.level, minutes, in.bonus);
        // An offer not yet taken (a second pause before the player answered the first) grows by these
        // minutes instead of being replaced: each minute away is offered once and never lost.
        if (auto* open = UIManager::GetUI<PanelOffline>(); open && open->Offering()) {
            std::int64_t sum = static_cast<std::int64_t>(open->award) + award;
            open->ShowAward(static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max())));
        } else if (auto* panel = UIManager::OpenUIWindow<PanelOffline>()) {
            panel->ShowAward(award);
        }
        engine::Log::Info("offline ---- " + std::to_string(minutes));
    }
    StartupHooks& hooks = ScriptMain::Hooks();
    // The award model shifts only while it has a stage pending.
    if (hooks.shiftOnlineAwardTime) hooks.shiftOnlineAwardTime(gap);
    // A daily reset at this start-up has just given the packs their times; that holds for the start-up's
    // own count only (before the launch path runs): later absences in the same run still do not count.
    const bool startupCount = main->launchPath() == 0;
    if (!(main->isDailyReset && startupCount) && hooks.shiftGiftPackTimes) hooks.shiftGiftPackTimes(gap);
    // These minutes are paid and the rewards shifted for them: the next count (a pause right after this
    // resume, or a quit before the heartbeat's next beat) starts from here, not from the old heartbeat.
    main->SetKillAppTime(now);
}

}  // namespace game
