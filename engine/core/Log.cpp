// Log lines go to the console through spdlog and to every registered listener.
#include "engine/core/Log.h"

#include <map>
#include <mutex>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

// Sends each line to a stderr logger and then to the listeners, all held in one shared state built
// on first use. Write keeps the mutex through the listener calls, so other threads wait their
// turn; the mutex is recursive because a listener may itself log, add or remove listeners.
struct LogState {
    std::recursive_mutex mutex;  // the host thread may log too
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    bool inListener = false;
    std::shared_ptr<spdlog::logger> console;
    LogState() {
        console = spdlog::stderr_color_mt("lantern");
        console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        console->set_level(spdlog::level::info);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The message is passed as an argument, so braces inside it are not read as format fields.
    s.console->log(ToSpd(level), "{}", message);
    if (s.inListener) return;  // a listener that logs must not recurse
    s.inListener = true;
    std::string text(message);
    // A listener may change the map during the loop. One added now first hears the next line; one
    // removed now can still get this one.
    auto copy = s.listeners;
    for (auto& [id, listener] : copy) {
        // An exception escaping here would leave inListener set and silence the listeners for
        // good.
        try {
            listener(level, text);
        } catch (...) {
        }
    }
    s.inListener = false;
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.listeners[id] = std::move(listener);
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

void Log::SetConsoleLevel(LogLevel level) { State().console->set_level(ToSpd(level)); }

void Log::SetConsoleEnabled(bool enabled) {
    // Enabling goes back to info, whatever SetConsoleLevel chose before.
    State().console->set_level(enabled ? spdlog::level::info : spdlog::level::off);
}

}  // namespace engine
