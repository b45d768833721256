// Writes a play session to a file as it goes, one JSON object a line: a header (format, build, seed, start
// clock, the store at the start), then everything from outside with the frame it arrived at (frame times,
// input, pause and resume, restarts, window focus, ad answers). docs/replay.md describes the lines.
#pragma once
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/platform/Prefs.h"

class SessionRecorder {
public:
    static constexpr int kFormat = 1;

    struct Header {
        uint64_t seed = 0;
        engine::DateTime clock;
        std::string adMode;
        std::string hostConfig;  // the host file's path (its contents may hold keys: never copied in)
    };

    // The recording in progress, or nullptr.
    static SessionRecorder* Current();

    // Opens `path` (replacing it), writes the header with the store's entries and starts taking events.
    // Null with `error` when the file cannot be written; only one recording runs at a time.
    static SessionRecorder* Start(const std::string& path, const Header& header, const engine::Prefs& store,
                                  std::string& error);
    // Writes the end line and closes the file (nothing when no recording runs).
    static void Stop();
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Frames are counted from the app's frame `frame` on (a recording started mid-run begins at a restart).
    void SetFirstFrame(long frame) { first_ = frame; }
    // The frame that input queued now is handled in (the app's frames run so far).
    void SetFrame(long frame) { frame_ = frame - first_; }
    long frame() const { return frame_; }
    // Frame `frame` of `seconds` starts (its length is written only when it changes).
    void BeginFrame(long frame, float seconds);
    // The frame ran; what is queued from now on belongs to `next`.
    void EndFrame(long next);
    void Event(const char* type, engine::Json fields = engine::Json::object());
    // Writes the end line: the frames run; a replay stops there.
    void Finish();
    const std::string& path() const { return path_; }
    long lines() const { return lines_; }

    // The build this game is (version and commit), as a recording's header names it.
    static std::string BuildId();

private:
    SessionRecorder() = default;
    void WriteLine(const engine::Json& line);
    // Between frames the clock moves only when set (a script, a restart at a time, a wait while paused):
    // written before the next line, so a replay sets it at the same point.
    void SyncClock();

    std::FILE* file_ = nullptr;
    std::string path_;
    long frame_ = 0;
    long first_ = 0;
    std::optional<float> lastFrameTime_;
    long lines_ = 0;
    bool finished_ = false;
    bool inFrame_ = false;
    int64_t lastClock_ = 0;
};
