// One JSON object a line: time (local wall clock), kind, event name and id, parameters.
#include "game/platform/analytics/SDK_GA_EventLog.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/platform/analytics/SDK_GA_Manager.h"

namespace game {
namespace {
// Turns each reported event into one JSON line appended to a file, and keeps the event's name in a
// list in memory. The event methods build their parameters as JSON text and hand them to Write,
// which records the name first and then appends the line when FilePath yields a place for it. The
// list is a function static shared by all reporters of this kind, so its names outlive a reporter
// that is replaced.
std::deque<std::string>& RecentNames() {
    static std::deque<std::string> names;
    return names;
}

std::string NowText() {
    engine::DateTime t = engine::Clock::Now();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                       t.Second());
}
}  // namespace

// SetSdk destroys whatever held the slot, so calling this twice still leaves one reporter and no
// doubled lines.
void SDK_GA_EventLog::Install() { SDK_GA_Manager::Inst().SetSdk(kSlot, std::make_unique<SDK_GA_EventLog>()); }

// Hands out the live list, not a snapshot: the next event may push out the oldest name, so copy it
// to compare before and after.
const std::deque<std::string>& SDK_GA_EventLog::Recent() { return RecentNames(); }
void SDK_GA_EventLog::ClearRecent() { RecentNames().clear(); }

// Worked out anew for each event, so lines follow a change of the current store. A store at
// "p1/prefs.db" gives "p1/events.jsonl".
std::optional<std::filesystem::path> SDK_GA_EventLog::FilePath() {
    engine::Prefs* prefs = engine::Prefs::Current();
    if (!prefs || prefs->path().empty() || prefs->path() == ":memory:") return std::nullopt;
    return std::filesystem::path(prefs->path()).parent_path() / kFileName;
}

// `kind` and `paramsJson` go into the line as they are: `kind` must need no JSON escaping and
// `paramsJson` must be a complete JSON value. Only `name` is quoted and escaped here.
void SDK_GA_EventLog::Write(const std::string& kind, const std::string& name, const std::string& paramsJson) {
    auto& recent = RecentNames();
    // Recorded before the path is looked up, so a run without a file still keeps its names.
    recent.push_back(name);
    while (recent.size() > kRecent) recent.pop_front();
    auto path = FilePath();
    if (!path) return;
    std::string line = "{\"time\":\"" + NowText() + "\",\"kind\":\"" + kind + "\",\"event\":" +
                       engine::Json(name).dump(-1, ' ', false, engine::Json::error_handler_t::replace) + ",\"params\":" + paramsJson + "}\n";
    // Opened per event: events are a few a minute, and a line is never half-kept in a buffer when the app dies.
    std::FILE* f = std::fopen(path->c_str(), "ab");
    // The line is dropped but its name stays in the list. The static flag limits the warning to
    // one per process.
    if (!f) {
        static bool warned = false;
        if (!warned) engine::Log::Warningf("analytics: {} cannot be written", path->string());
        warned = true;
        return;
    }
    std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);
}

void SDK_GA_EventLog::OnMissionBegin(const std::string& missionId) {
    Write("missionBegin", missionId, "{}");
}
void SDK_GA_EventLog::OnMissionCompleted(const std::string& missionId) {
    Write("missionCompleted", missionId, "{}");
}
void SDK_GA_EventLog::OnMissionFailed(const std::string& missionId, const std::string& cause) {
    // The doubled braces make an object with one pair, {"cause":"..."}; single braces would make
    // an array of two texts.
    Write("missionFailed", missionId, engine::Json{{"cause", cause}}.dump());
}
void SDK_GA_EventLog::OnUse(const std::string& itemId, int itemNumber) {
    Write("use", itemId, engine::Json{{"number", itemNumber}}.dump());
}

void SDK_GA_EventLog::OnCustomEvent(Custom_Event actionId, const std::map<std::string, std::string>& parameters) {
    engine::Json params = engine::Json::object();
    for (const auto& [k, v] : parameters) params[k] = v;
    // Texts that are not UTF-8 are written with replacement characters rather than dropping the line.
    Write("event", std::string(CustomEventName(actionId)),
          params.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

void SDK_GA_EventLog::OnCustomEvent(Custom_Event actionId, const std::vector<std::string>& parameters) {
    // A list keeps its order and is written as an array, so no parameters gives [] here and {} in
    // the map form.
    engine::Json params = engine::Json::array();
    for (const auto& v : parameters) params.push_back(v);
    Write("event", std::string(CustomEventName(actionId)),
          params.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

}  // namespace game
