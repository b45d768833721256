// Reads a session recording and plays it into a running game: the same frame times, input, pauses,
// restarts and ad answers at the same frames, until the frame the recording ended at (or, when the file
// was cut off, its last whole line).
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/platform/Http.h"
#include "engine/platform/Prefs.h"

class AppSession;

class SessionReplay {
public:
    struct Header {
        int format = 0;
        std::string build;
        uint64_t seed = 0;
        engine::DateTime clock;
        std::string adMode;
        std::string hostConfig;
        std::optional<engine::Json> sceneSettings;
        std::vector<engine::Prefs::Entry> store;
    };

    // Null with `error` when the file cannot be read or its header is not a recording we can play.
    static std::optional<SessionReplay> Load(const std::string& path, std::string& error);

    const Header& header() const { return header_; }
    size_t events() const { return events_.size(); }
    // The frames the replay runs.
    long endFrame() const { return endFrame_; }
    // The recording stopped without its end line (a crash or a cut file).
    bool truncated() const { return truncated_; }

    // From now on host messages and web replies come only from the recording (call before the game boots).
    void TakeOverPlatform();
    // Runs the game through the whole recording; returns the frames run.
    long Play(AppSession& app);

private:
    // False when the line could not be applied as recorded (logged as a divergence).
    bool Apply(const engine::Json& line, AppSession& app);

    Header header_;
    std::deque<engine::Http::Callback> webWaiting_;  // the game's requests, oldest first
    bool delivering_ = false;
    std::vector<engine::Json> events_;
    long endFrame_ = 0;
    bool truncated_ = false;
    float frameTime_ = 1.0f / 60.0f;
};
