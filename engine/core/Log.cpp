// Log lines go to the console through spdlog and to every registered listener.
#include "engine/core/Log.h"

#include <map>
#include <mutex>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

// Prints each line to stderr through spdlog, then hands it to the listeners, with all of this
// state shared by the whole process. Write holds the mutex during delivery, so lines from
// different threads reach listeners one at a time. The mutex is recursive because a listener may
// log, add or remove listeners on the same thread.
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

// Built once on first use, even when threads race; spdlog refuses a second logger of the same
// name.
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

// Length of the valid UTF-8 sequence at `i`, 0 when the byte there does not start one.
size_t Utf8Length(std::string_view s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    // Keeps the payload bits of the lead byte. For E2 82 AC, n is 3 and the mask 0x0F, giving 2,
    // then 0x82, then 0x20AC.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        auto d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 decodes to 0, below 0x80), surrogates and values past the
    // Unicode range.
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

std::string Log::Clip(std::string_view text, size_t max) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t n = Utf8Length(text, i);
        auto c = static_cast<unsigned char>(text[i]);
        bool raw = n > 1 || (n == 1 && c >= 0x20 && c != 0x7F);
        size_t width = raw ? n : 4;
        // Checked before appending, so neither a character nor an escape is split. The suffix
        // comes on top of max.
        if (out.size() + width > max) break;
        if (raw) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
            i += 1;
        }
    }
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

void Log::Write(LogLevel level, std::string_view message) {
    // Must outlive message, which may become a view into it.
    std::string clipped;
    if (message.size() > kMaxLine) {
        clipped = Clip(message, kMaxLine);
        message = clipped;
    }
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Passed as an argument so braces in the message are not parsed as a format.
    s.console->log(ToSpd(level), "{}", message);
    if (s.inListener) return;  // a listener that logs must not recurse
    s.inListener = true;
    std::string text(message);
    // Iterating a copy lets listeners add or remove entries; one removed meanwhile still gets this
    // line.
    auto copy = s.listeners;
    for (auto& [id, listener] : copy) {
        try {
            // Exceptions are swallowed so the other listeners still run and inListener is reset.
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

// Enabling returns to info, replacing any level set through SetConsoleLevel.
void Log::SetConsoleEnabled(bool enabled) {
    State().console->set_level(enabled ? spdlog::level::info : spdlog::level::off);
}

}  // namespace engine
