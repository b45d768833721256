// QA rows of the platform services: verification state, the stored birth date, the analytics events, and the
// text of the dialog the identity gate shows.
#include <charconv>
#include <chrono>
#include <thread>
#include <fmt/format.h>

#include "AppSession.h"
#include "QaConsole.h"
#include "engine/platform/Http.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/PrefKeys.h"
#include "game/data/SPrefStore.h"
#include "game/economy/PlayerInfo.h"
#include "game/platform/analytics/SDK_GA_EventLog.h"
#include "game/platform/verify/PanelCertification.h"
#include "game/screens/PanelTip.h"
#include "game/ui/UIManager.h"

namespace {

using Args = QaConsole::Args;

// Line breaks read as one blank, so a script can compare the text on one line.
std::string OneLine(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
            out.push_back(' ');
        } else if (s[i] == '\n') {
            out.push_back(' ');
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

std::string Verified(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: verified";
        return {};
    }
    return game::SPrefStore::GetInt(game::PrefKeys::bVerifyStr, 0) != 0 ? "true" : "false";
}

std::string Birth(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: birth";
        return {};
    }
    if (!game::SPrefStore::HasKey(game::PrefKeys::born)) return "none";
    engine::DateTime b = game::PlayerInfo::Inst().BornTime();
    return fmt::format("{:04}-{:02}-{:02}", b.Year(), b.Month(), b.Day());
}

std::string Events(QaConsole&, const Args& a, std::string& error) {
    long n = 0;
    if (a.size() != 1 || std::from_chars(a[0].data(), a[0].data() + a[0].size(), n).ec != std::errc() || n < 1) {
        error = "usage: events N";
        return {};
    }
    const auto& recent = game::SDK_GA_EventLog::Recent();
    if (recent.empty()) return "none";
    size_t from = recent.size() > static_cast<size_t>(n) ? recent.size() - static_cast<size_t>(n) : 0;
    std::string out;
    for (size_t i = from; i < recent.size(); ++i) out += (out.empty() ? "" : "|") + recent[i];
    return out;
}

std::string Dialog(QaConsole&, const Args& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: dialog";
        return {};
    }
    // The identity window's result panel sits on top of everything the gate shows.
    if (auto* cert = game::UIManager::GetUI<game::PanelCertification>()) {
        std::string tip = cert->shownTip();
        if (!tip.empty()) return OneLine(tip);
    }
    if (auto* tip = game::UIManager::GetUI<game::PanelTip>()) {
        engine::GameObject* text = tip->gameObject()->FindChild("Box/Text");
        if (engine::Text* t = text ? text->GetComponent<engine::Text>() : nullptr) return OneLine(t->text());
    }
    return "none";
}

// Web requests run in real time while headless frames race ahead: step frames until every reply is in.
std::string HttpWait(QaConsole& qa, const Args& a) {
    double limit = 10;
    if (a.size() > 1 || (a.size() == 1 && (std::from_chars(a[0].data(), a[0].data() + a[0].size(), limit).ec !=
                                               std::errc() || limit <= 0)))
        return "usage: http-wait [SECONDS]";
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (engine::Http::Get().pending() > 0) {
        if (qa.app().paused() || qa.app().quitRequested()) return "the game is not running";
        if (std::chrono::steady_clock::now() >= until) return fmt::format("web requests still pending after {} s", limit);
        qa.app().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    qa.app().Step();  // the replies' callbacks have run; one more frame for what they opened
    return {};
}

const bool registered = [] {
    QaConsole::AddCommand("http-wait", "http-wait [SECONDS]",
                          "run frames until every web request has its reply (at most SECONDS of real time, 10)",
                          HttpWait);
    QaConsole::AddExpression("verified", "verified", "true once the identity check is passed (or not needed)", Verified);
    QaConsole::AddExpression("birth", "birth", "the stored birth date as YYYY-MM-DD, or none", Birth);
    QaConsole::AddExpression("events", "events N", "the names of the last N analytics events, joined by |", Events);
    QaConsole::AddExpression("dialog", "dialog", "the text the identity gate's dialog shows, or none", Dialog);
    return true;
}();

}  // namespace
