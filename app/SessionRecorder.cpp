// The session file writer and its input watcher.
#include "SessionRecorder.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <variant>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/HostReceiver.h"
#include "engine/platform/Http.h"
#include "game/core/ScriptMain.h"

#ifndef LK_BUILD_ID
// Records a session as JSON lines that can be replayed frame by frame. Start writes the header,
// makes the recorder current and installs watchers that turn input, host messages and web replies
// into Event calls. The app brackets each frame with BeginFrame and EndFrame, which set the frame
// number put on each event and separate the clock's own advance from changes made between frames.
// Stop destroys the recorder, which writes the end line, removes the watchers and closes the file.
#define LK_BUILD_ID "unknown"
#endif

namespace {
// Does not own the recorder; the pointer in Running does. The destructor clears it.
SessionRecorder* current = nullptr;

// The shortest decimal that reads back as the same float: a replay gets the exact value, the file stays short.
double Short(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    // Widening 0.1f directly gives 0.10000000149011612, which would be written in full. Going
    // through the float's shortest text gives 0.1, which still turns back into the same float.
    return ec == std::errc() ? std::strtod(std::string(text, end).c_str(), nullptr) : value;
}
std::unique_ptr<SessionRecorder>& Running() {
    static std::unique_ptr<SessionRecorder> running;
    return running;
}

const char* KindName(engine::EventSystem::Kind kind) {
    using K = engine::EventSystem::Kind;
    switch (kind) {
        case K::Down: return "down";
        case K::Move: return "move";
        case K::Up: return "up";
        case K::Scroll: return "scroll";
        case K::Text: return "text";
        case K::Compose: return "compose";
        case K::Key: return "key";
    }
    return "?";
}
}  // namespace

SessionRecorder* SessionRecorder::Current() { return current; }

std::string SessionRecorder::BuildId() { return LK_BUILD_ID; }

void SessionRecorder::Stop() { Running().reset(); }

SessionRecorder* SessionRecorder::Start(const std::string& path, const Header& header, const engine::Prefs& store,
                                        std::string& error) {
    if (current) {
        error = "a recording is already running (" + current->path_ + ")";
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<SessionRecorder> r(new SessionRecorder);
    r->file_ = std::fopen(path.c_str(), "w");
    // On this path `r` is destroyed with no file and without being current, so its destructor
    // writes nothing and leaves the watchers alone.
    if (!r->file_) {
        error = "cannot write the recording '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    r->path_ = path;
    engine::Json storeJson = engine::Json::object();
    for (const auto& [key, value] : store.Entries())
        std::visit([&, k = key](const auto& v) { storeJson[k] = v; }, value);
    engine::Json head = {{"recording", kFormat},
                         {"build", BuildId()},
                         {"seed", header.seed},
                         {"clock", header.clock.Ticks()},
                         {"clockText", header.clock.ToString()},
                         {"adMode", header.adMode},
                         {"hostConfig", header.hostConfig},
                         {"sceneSettings", game::ScriptMain::SettingsOverride().value_or(engine::Json(nullptr))},
                         {"store", std::move(storeJson)}};
    r->WriteLine(head);
    // Starts from the header's time, so a clock line appears only if the clock has since moved
    // away from it.
    r->lastClock_ = header.clock.Ticks();
    current = r.get();
    // The watchers hold a plain pointer to the recorder, so the destructor has to remove them
    // before the object goes.
    engine::EventSystem::InputWatcher() = [rec = r.get()](const engine::EventSystem::Pending& e) {
        using K = engine::EventSystem::Kind;
        engine::Json j = engine::Json::object();
        switch (e.kind) {
            case K::Down:
            case K::Move:
            case K::Up: j = {{"id", e.id}, {"x", Short(e.pos.x)}, {"y", Short(e.pos.y)}}; break;
            case K::Scroll:
                j = {{"x", Short(e.pos.x)}, {"y", Short(e.pos.y)}, {"dx", Short(e.delta.x)}, {"dy", Short(e.delta.y)}};
                break;
            case K::Text: j = {{"s", e.text}}; break;
            case K::Compose: j = {{"s", e.text}, {"c", e.value}}; break;
            case K::Key: j = {{"k", e.value}}; break;
        }
        rec->Event(KindName(e.kind), std::move(j));
    };
    engine::HostReceiver::Watcher() = [rec = r.get()](const std::string& object, const std::string& method,
                                                      const std::string& arg) {
        rec->Event("host", {{"object", object}, {"method", method}, {"arg", arg}});
        return true;
    };
    // Replies are kept, requests are not (they may carry what a player typed); the address loses its query.
    engine::Http::Watcher() = [rec = r.get()](const engine::HttpRequest& request, engine::Http::Callback& done) {
        // Without a '?' the search gives npos and substr keeps the whole address.
        std::string where = request.method + " " + request.url.substr(0, request.url.find('?'));
        done = [rec, where, done = std::move(done)](const engine::HttpResponse& reply) {
            // A reply can come after the recording has stopped, so `rec` is compared with the
            // current recorder before it is used. The caller's own callback runs either way.
            if (SessionRecorder::Current() == rec)
                rec->Event("web", {{"request", where},
                                   {"completed", reply.completed},
                                   {"error", reply.error},
                                   {"status", reply.status},
                                   {"body", reply.body}});
            if (done) done(reply);
        };
        return false;
    };
    engine::Log::Infof("recording the session to {}", path);
    // Moving the owner leaves the object where it is, so `current` and the pointers captured above
    // stay valid.
    Running() = std::move(r);
    return current;
}

SessionRecorder::~SessionRecorder() {
    // Must run while the file is still open, since it writes the end line.
    Finish();
    if (current == this) {
        current = nullptr;
        engine::EventSystem::InputWatcher() = nullptr;
        engine::HostReceiver::Watcher() = nullptr;
        engine::Http::Watcher() = nullptr;
    }
    if (file_) std::fclose(file_);
}

void SessionRecorder::BeginFrame(long frame, float seconds) {
    // Set first, so a clock line written by the next call already carries this frame's number.
    // Numbers are relative to the first frame: with 100 as the first, frame 120 is written as 20.
    SetFrame(frame);
    SyncClock();
    inFrame_ = true;
    // Lengths of 0.016, 0.016 and 0.033 give two "dt" lines, as the repeated one is skipped.
    if (lastFrameTime_ && *lastFrameTime_ == seconds) return;
    lastFrameTime_ = seconds;
    Event("dt", {{"v", Short(seconds)}});
}

void SessionRecorder::EndFrame(long next) {
    inFrame_ = false;
    SetFrame(next);
    // Takes over the time the frame itself reached, so its normal advance is not mistaken for a
    // clock set between frames.
    lastClock_ = engine::Clock::Now().Ticks();
}

void SessionRecorder::SyncClock() {
    int64_t now = engine::Clock::Now().Ticks();
    if (now == lastClock_) return;
    // Updated before writing, so the same change is not written twice. The line goes straight to
    // WriteLine, because Event would call back into this method.
    lastClock_ = now;
    engine::Json j = {{"at", now}, {"f", frame_}, {"t", "clock"}};
    WriteLine(j);
}

void SessionRecorder::Event(const char* type, engine::Json fields) {
    if (finished_) return;
    // Puts a clock change made between frames ahead of the event that follows it. Within a frame
    // the clock is left out.
    if (!inFrame_) SyncClock();
    // "f" and "t" are reserved: a caller's field of either name would be overwritten.
    fields["f"] = frame_;
    fields["t"] = type;
    WriteLine(fields);
}

void SessionRecorder::Finish() {
    if (finished_ || !file_) return;
    // Written before the flag is set, because Event drops everything once `finished_` is true. The
    // flag also makes a second Finish do nothing.
    Event("end");
    finished_ = true;
    engine::Log::Infof("recording ended at frame {}: {} lines in {}", frame_, lines_, path_);
}

void SessionRecorder::WriteLine(const engine::Json& line) {
    // Invalid UTF-8 is replaced rather than thrown on, so a bad byte in typed text or a web reply
    // does not break off the recording.
    std::string text = line.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    text.push_back('\n');
    // Each line reaches the file at once: a crash keeps every event before it.
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
    ++lines_;
}
