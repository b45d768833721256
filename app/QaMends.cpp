// QA rows for sound and rewarded ads: what is playing now, and asking for an ad the way a screen does.
#include <array>
#include <string>

#include "QaConsole.h"
#include "engine/core/Log.h"
#include "engine/platform/AdSdk.h"
#include "game/core/ScriptMain.h"
#include "game/ui/SoundManger.h"

namespace {

using Args = QaConsole::Args;

// The AdType names, by value.
constexpr std::array<const char*, 9> kAdTypes = {
    "zaixianshuangbei", "shangdianshuaxin", "zhaungshi", "huobibugou", "jiesuoyuangong",
    "huobishangdianhuodelibao", "goumaifeibiao", "tishengyidang", "goumailibao"};

std::string Sounds(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: sounds";
        return {};
    }
    std::string out;
    if (game::SoundManger* sm = game::SoundManger::Inst())
        for (const std::string& name : sm->PlayingSounds()) out += (out.empty() ? "" : "|") + name;
    return out.empty() ? "none" : out;
}

std::string WatchAd(QaConsole&, const Args& a) {
    std::string names;
    for (const char* n : kAdTypes) names += (names.empty() ? "" : ", ") + std::string(n);
    if (a.size() != 1) return "usage: watch-ad TYPE (one of " + names + ")";
    int type = -1;
    for (size_t i = 0; i < kAdTypes.size(); ++i)
        if (a[0] == kAdTypes[i]) type = static_cast<int>(i);
    if (type < 0) return "unknown ad type '" + a[0] + "' (one of " + names + ")";
    game::ScriptMain* main = game::ScriptMain::Inst();
    if (!main) return "the game has no main controller";
    std::string label = a[0];
    // The result is only logged: a tester reads it with log-expect, as the ad's own flow logs it too.
    main->WatchAd(
        type, [label] { engine::Log::Info("qa watch-ad " + label + ": rewarded"); },
        [label] { engine::Log::Info("qa watch-ad " + label + ": not rewarded"); });
    // The provider answers from its own thread; let it hand the answer over so that the next frame gets
    // it and a script reads the same every run.
    engine::AdSdk::Get().Flush();
    return {};
}

const bool registered = [] {
    QaConsole::AddExpression("sounds", "sounds", "the sounds playing now, in start order, joined by |, or none",
                             Sounds);
    QaConsole::AddCommand("watch-ad", "watch-ad TYPE",
                          "ask for a rewarded ad of that AdType name as a screen would; does not wait for it",
                          WatchAd);
    return true;
}();

}  // namespace
