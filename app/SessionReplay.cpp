// Session recording reader and player.
#include "SessionReplay.h"

#include <fstream>

#include "AppSession.h"
#include "RecordedAdSdk.h"
#include "SessionRecorder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/HostReceiver.h"
#include "game/core/ScriptMain.h"

// Turns a recording, one JSON object per line, back into a running game. Load checks the header
// strictly, then gathers event lines until the end line or the first unusable one.
// TakeOverPlatform parks the game's web requests in webWaiting_ and gates host messages on
// delivering_. Play then steps the app frame by frame, handing each due line to Apply, which sends
// it to the app, the clock, the input system or a parked request. The watchers hold this object's
// address, so it must stay where it is from TakeOverPlatform until Play has cleared them.
std::optional<SessionReplay> SessionReplay::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the recording '" + path + "'";
        return std::nullopt;
    }
    SessionReplay r;
    std::string text;
    if (!std::getline(in, text)) {
        error = "the recording '" + path + "' is empty";
        return std::nullopt;
    }
    engine::Json head = engine::ParseJsonOrDiscard(text);
    if (head.is_discarded() || !head.is_object() || !head.contains("recording") || !head["recording"].is_number_integer()) {
        error = "'" + path + "' is not a session recording";
        return std::nullopt;
    }
    try {
        r.header_.format = head["recording"].get<int>();
        // Checked before the other fields are read, so a recording of another format gets this
        // message and not one about damage.
        if (r.header_.format != SessionRecorder::kFormat) {
            error = "the recording '" + path + "' has format " + std::to_string(r.header_.format) +
                    "; this build plays format " + std::to_string(SessionRecorder::kFormat);
            return std::nullopt;
        }
        r.header_.build = head.value("build", std::string());
        // Fields read with at() are required and throw when absent; those read with value() fall
        // back to an empty text. Either throws on a wrong type, which the catch below turns into a
        // failed load.
        r.header_.seed = head.at("seed").get<uint64_t>();
        r.header_.clock = engine::DateTime(head.at("clock").get<int64_t>());
        r.header_.adMode = head.value("adMode", std::string());
        r.header_.hostConfig = head.value("hostConfig", std::string());
        if (head.contains("sceneSettings") && head["sceneSettings"].is_object()) {
            // An empty answer means the settings are accepted; any other text is the reason, and
            // it ends up in the load error.
            if (std::string why = game::ScriptMain::CheckSettings(head["sceneSettings"]); !why.empty())
                throw std::runtime_error("scene settings: " + why);
            r.header_.sceneSettings = head["sceneSettings"];
        }
        for (const auto& [key, value] : head.at("store").items()) {
            if (value.is_number_integer())
                r.header_.store.emplace_back(key, value.get<int64_t>());
            else if (value.is_string())
                r.header_.store.emplace_back(key, value.get<std::string>());
            else
                throw std::runtime_error("the stored value of '" + key + "' is neither a number nor a text");
        }
    } catch (const std::exception& e) {
        error = "the header of the recording '" + path + "' is damaged: " + e.what();
        return std::nullopt;
    }
    // Every whole line up to the end line; a cut or damaged line ends the recording there.
    bool ended = false;
    long lineNo = 1;
    while (std::getline(in, text)) {
        ++lineNo;
        // getline sets eof when it runs out of input before a newline, so even a last line that
        // would parse, the end line included, counts as cut.
        bool whole = !in.eof();  // the last line of a cut file has no newline
        engine::Json line = whole ? engine::ParseJsonOrDiscard(text) : engine::Json(nullptr);
        if (!line.is_object() || !line.contains("f") || !line["f"].is_number_integer() || !line.contains("t") ||
            !line["t"].is_string()) {
            engine::Log::Warningf("the recording stops at line {}: it is cut off or damaged", lineNo);
            break;
        }
        long frame = line["f"].get<long>();
        // Play walks the events once, in order, and stops at the first one not yet due, so frames
        // may repeat but never fall. Since endFrame_ starts at 0, a negative frame is refused too.
        if (frame < r.endFrame_) {
            engine::Log::Warningf("the recording stops at line {}: its frame goes back", lineNo);
            break;
        }
        if (line["t"] == "end") {
            r.endFrame_ = frame;
            ended = true;
            break;
        }
        r.endFrame_ = frame;
        r.events_.push_back(std::move(line));
    }
    if (!ended) {
        // With a last event at frame 120, endFrame_ becomes 121: Play applies the event at 120,
        // steps once and stops at 121. With no events it stays 0 and nothing is stepped.
        r.truncated_ = true;
        // The frame of the last whole event still runs, so that event is handled.
        if (!r.events_.empty()) ++r.endFrame_;
    }
    return r;
}

void SessionReplay::TakeOverPlatform() {
    engine::HostReceiver::Watcher() = [this](const std::string&, const std::string&, const std::string&) {
        return delivering_;
    };
    // The request is not compared with the recording: replies are matched purely by the order in
    // which requests were made.
    engine::Http::Watcher() = [this](const engine::HttpRequest&, engine::Http::Callback& done) {
        webWaiting_.push_back(std::move(done));
        return true;
    };
}

// False makes Play's frame loop count a divergence. A missing or mistyped field throws inside the
// try and also ends as false, so one bad line does not stop the replay.
bool SessionReplay::Apply(const engine::Json& line, AppSession& app) {
    const std::string type = line["t"].get<std::string>();
    try {
        if (type == "dt") {
            // Holds for every later Step until another "dt" line replaces it.
            frameTime_ = line.at("v").get<float>();
            return true;
        }
        if (type == "clock") {
            engine::Clock::SetManual(engine::DateTime(line.at("at").get<int64_t>()));
            return true;
        }
        if (type == "pause") return app.Pause(), true;
        if (type == "resume") return app.Resume(), true;
        if (type == "focus") return true;  // kept for the reader: the game does not act on focus
        if (type == "restart") {
            std::optional<engine::DateTime> at;
            if (line.contains("at") && line["at"].is_number_integer()) at = engine::DateTime(line["at"].get<int64_t>());
            return app.Restart(at);
        }
        if (type == "host") {
            engine::GameSession* session = app.session();
            if (!session) return false;
            delivering_ = true;
            engine::HostReceiver::Deliver(session->scene(), line.at("object").get<std::string>(),
                                          line.at("method").get<std::string>(), line.at("arg").get<std::string>());
            delivering_ = false;
            return true;
        }
        if (type == "web") {
            if (webWaiting_.empty()) return false;
            // Taken off the queue before the reply's fields are read, so a damaged line still uses
            // up its request and later replies keep their pairing. The callback may also queue new
            // requests while it runs.
            engine::Http::Callback done = std::move(webWaiting_.front());
            webWaiting_.pop_front();
            engine::HttpResponse reply;
            reply.completed = line.at("completed").get<bool>();
            reply.error = line.at("error").get<std::string>();
            reply.status = line.at("status").get<long>();
            reply.body = line.at("body").get<std::string>();
            if (done) done(reply);
            return true;
        }
        if (type == "ad") {
            RecordedAdSdk* ads = RecordedAdSdk::Installed();
            return ads && ads->Answer(line);
        }
        engine::EventSystem* es = engine::EventSystem::Current();
        // Reads x and y only when called, so text and key lines need not carry them.
        auto pos = [&] { return engine::Vec2{line.at("x").get<float>(), line.at("y").get<float>()}; };
        if (type == "down" || type == "move" || type == "up" || type == "scroll" || type == "text" ||
            type == "compose" || type == "key") {
            if (!es) return false;
            if (type == "down") es->PointerDown(line.at("id").get<int>(), pos());
            else if (type == "move") es->PointerMove(line.at("id").get<int>(), pos());
            else if (type == "up") es->PointerUp(line.at("id").get<int>(), pos());
            else if (type == "scroll") es->Scroll(pos(), {line.at("dx").get<float>(), line.at("dy").get<float>()});
            else if (type == "text") es->TextInput(line.at("s").get<std::string>());
            else if (type == "compose") es->TextComposition(line.at("s").get<std::string>(), line.at("c").get<int>());
            else es->KeyDown(line.at("k").get<int>());
            return true;
        }
    } catch (const std::exception& e) {
        engine::Log::Warningf("recording line at frame {} ('{}') is damaged: {}", line["f"].get<long>(), type, e.what());
        return false;
    }
    engine::Log::Warningf("recording line '{}' is of a kind this build does not know; skipped", type);
    // True, so an unknown kind is not counted as a divergence.
    return true;
}

long SessionReplay::Play(AppSession& app) {
    long diverged = 0;
    size_t next = 0;
    const long start = app.framesRun();
    while (!app.quitRequested()) {
        long frame = app.framesRun() - start;
        bool applied = false;
        // Several lines can fall on one frame: with events at 5, 5 and 7, both fives are applied
        // before frame 5 is stepped, and the third waits for 7.
        while (next < events_.size() && events_[next]["f"].get<long>() <= frame) {
            if (!Apply(events_[next], app)) {
                if (++diverged <= 5)
                    engine::Log::Warningf("replay goes another way at frame {}: '{}' could not be applied", frame,
                                          events_[next]["t"].get<std::string>());
            }
            ++next;
            applied = true;
        }
        // Tested after the lines are applied, so those at endFrame_ itself still take effect
        // although that frame is not stepped. An endFrame_ of 300 steps frames 0 to 299.
        if (frame >= endFrame_) break;
        if (app.paused()) {
            // Paused frames run nothing: the next line (a resume) is due now whatever frame it names.
            if (next >= events_.size()) break;
            // Without a Step the frame count stands still, so a resume recorded at 41 after a
            // pause at 40 would never come due and the loop would spin. One line is forced per
            // pass, and the pause is then checked again.
            if (!applied) {
                Apply(events_[next], app);
                ++next;
            }
            continue;
        }
        app.Step(frameTime_);
    }
    engine::HostReceiver::Watcher() = nullptr;
    engine::Http::Watcher() = nullptr;
    if (diverged) engine::Log::Warningf("replay: {} recorded lines did not fit the replayed game", diverged);
    return app.framesRun() - start;
}
