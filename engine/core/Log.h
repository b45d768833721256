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
    // A value from outside (a stored record, a cell) cut to a length a log line can carry, never inside a
    // UTF-8 character; longer values end in "... (N bytes)".
    static std::string Clip(std::string_view text, size_t max = 120) {
        if (text.size() <= max) return std::string(text);
        size_t cut = max;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
    }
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
