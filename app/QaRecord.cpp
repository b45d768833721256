// QA rows of session recording: the store digest and starting or stopping a recording from the console.
#include "AppSession.h"
#include "QaConsole.h"
#include "SessionRecorder.h"
#include "StoreDigest.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace {

using Args = QaConsole::Args;

std::string Record(QaConsole& qa, const Args& a) {
    if (a.size() == 1 && a[0] == "stop") {
        if (!SessionRecorder::Current()) return "no recording is running";
        SessionRecorder::Current()->SetFrame(qa.app().framesRun());
        SessionRecorder::Stop();
        return {};
    }
    if (a.size() != 2 || a[0] != "start") return "usage: record start FILE | record stop";
    if (SessionRecorder::Current()) return "a recording is already running (" + SessionRecorder::Current()->path() + ")";
    if (qa.app().paused()) return "the game is paused: resume it before recording";
    // A recording begins at a boot: the game starts again on the progress it has now, with a known seed and
    // a clock that moves with the frames.
    if (!engine::Clock::IsManual()) engine::Clock::SetManual(engine::Clock::Now());
    SessionRecorder::Header header{engine::Random::SystemSeed(), engine::Clock::Now(), "", ""};
    std::string error;
    bool started = qa.app().RestartWithSeed(header.seed, [&](engine::Prefs& store) {
        header.clock = engine::Clock::Now();
        if (SessionRecorder* rec = SessionRecorder::Start(a[1], header, store, error)) {
            rec->SetFirstFrame(qa.app().framesRun());
            rec->SetFrame(qa.app().framesRun());
        }
    });
    if (!error.empty()) return error;
    if (!started) return "the game did not start again: " + qa.app().error();
    return {};
}

const bool registered = [] {
    QaConsole::AddCommand("record", "record start FILE | record stop",
                          "start the game again on its progress and record the session to FILE; stop and close it",
                          Record);
    QaConsole::AddExpression("digest", "digest", "SHA-256 of every stored key and value, in key order",
                             [](QaConsole& qa, const Args& a, std::string& e) -> std::string {
                                 if (!a.empty()) return e = "usage: digest", "";
                                 if (!qa.app().prefs()) return e = "no store is open", "";
                                 return StoreDigest::Of(*qa.app().prefs());
                             });
    return true;
}();

}  // namespace
