// Engine log: levels info / warning / error, written through spdlog, with listeners for tests and the debug panel.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include <spdlog/fmt/fmt.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Write(LogLevel level, std::string_view message);
    // A value from outside (a stored record, a cell, a web reply) made fit for a log line: cut to `max` bytes,
    // never inside a UTF-8 character (longer values end in "... (N bytes)"), with control bytes and bytes that
    // are not UTF-8 written as \xNN so a NUL or a broken sequence never reaches the console raw.
    static std::string Clip(std::string_view text, size_t max = 120);
    // Every line is cut to this many bytes before it is written, whatever a caller forgot to clip.
    static constexpr size_t kMaxLine = 16384;
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class... A>
    static void Infof(fmt::format_string<A...> f, A&&... args) { Info(fmt::format(f, std::forward<A>(args)...)); }
    template <class... A>
    static void Warningf(fmt::format_string<A...> f, A&&... args) { Warning(fmt::format(f, std::forward<A>(args)...)); }
    template <class... A>
    static void Errorf(fmt::format_string<A...> f, A&&... args) { Error(fmt::format(f, std::forward<A>(args)...)); }

    // Listeners see every line (also those below the console level). Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Lines below this level are not printed to the console (listeners still get them).
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
};

}  // namespace engine
