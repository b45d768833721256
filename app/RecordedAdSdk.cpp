// Ad answers held to frame boundaries, written to and read from a session recording.
#include "RecordedAdSdk.h"

#include "SessionRecorder.h"
#include "engine/core/Log.h"

namespace {
// Puts a session recorder between ad requests and their provider. In Record mode, Init and Show go
// to the inner SDK with wrapped callbacks: while a session is being recorded an answer is queued
// under the mutex, and Deliver later writes its line and runs the game's callback. In Replay mode
// the two requests are parked instead, and Answer matches recorded lines to them. Both Deliver and
// Answer take their work out under the lock and run callbacks after releasing it, so a callback
// may make new requests.
RecordedAdSdk* installed = nullptr;
}

RecordedAdSdk::RecordedAdSdk(std::unique_ptr<engine::AdSdk> inner, Mode mode) : inner_(std::move(inner)), mode_(mode) {
    installed = this;
}

RecordedAdSdk::~RecordedAdSdk() {
    // A later instance may have replaced this one in the pointer, and its registration must
    // survive this destructor.
    if (installed == this) installed = nullptr;
}

RecordedAdSdk* RecordedAdSdk::Installed() { return installed; }

void RecordedAdSdk::Init(std::function<void(const engine::Json&)> onSuccess, ErrorFn onFail) {
    if (mode_ == Mode::Replay) {
        std::lock_guard lock(mutex_);
        open_.push_back({true, 0, std::move(onSuccess), std::move(onFail), {}});
        return;
    }
    inner_->Init(
        [this, onSuccess](const engine::Json& info) {
            // Tested when the answer arrives, not when the request is made, so a recording started
            // in between still captures it. Without a recording the callback runs right here, on
            // the provider's thread.
            if (!SessionRecorder::Current()) {
                if (onSuccess) onSuccess(info);
                return;
            }
            std::lock_guard lock(mutex_);
            // The closure copies `info`, since the reference need not outlive this call. The
            // "init" field lets Answer tell this line from a Show answer.
            answered_.push_back({{{"ok", true}, {"init", true}, {"info", info}}, [onSuccess, info] {
                                     if (onSuccess) onSuccess(info);
                                 }});
        },
        [this, onFail](int code, const std::string& message) {
            if (!SessionRecorder::Current()) {
                if (onFail) onFail(code, message);
                return;
            }
            std::lock_guard lock(mutex_);
            answered_.push_back({{{"ok", false}, {"init", true}, {"code", code}, {"msg", message}},
                                 [onFail, code, message] {
                                     if (onFail) onFail(code, message);
                                 }});
        });
}

void RecordedAdSdk::Show(int style, ErrorFn onError, std::function<void(int)> onSuccess) {
    if (mode_ == Mode::Replay) {
        std::lock_guard lock(mutex_);
        // The requested style is kept as the fallback for a recorded line without one.
        open_.push_back({false, style, {}, std::move(onError), std::move(onSuccess)});
        return;
    }
    inner_->Show(
        style,
        [this, onError](int code, const std::string& message) {
            if (!SessionRecorder::Current()) {
                if (onError) onError(code, message);
                return;
            }
            std::lock_guard lock(mutex_);
            answered_.push_back({{{"ok", false}, {"code", code}, {"msg", message}}, [onError, code, message] {
                                     if (onError) onError(code, message);
                                 }});
        },
        [this, onSuccess](int shown) {
            if (!SessionRecorder::Current()) {
                if (onSuccess) onSuccess(shown);
                return;
            }
            std::lock_guard lock(mutex_);
            answered_.push_back({{{"ok", true}, {"style", shown}}, [onSuccess, shown] {
                                     if (onSuccess) onSuccess(shown);
                                 }});
        });
}

void RecordedAdSdk::Deliver() {
    if (mode_ != Mode::Record) return;
    std::deque<Answered> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapping empties the shared queue in one step. Answers that arrive while the loop runs
        // wait for the next Deliver.
        ready.swap(answered_);
    }
    for (Answered& a : ready) {
        // The recording may have stopped since the answer was queued; the game still gets it, just
        // without a line. Writing first puts the line ahead of whatever the callback records.
        if (SessionRecorder* rec = SessionRecorder::Current()) rec->Event("ad", a.line);
        a.deliver();
    }
}

bool RecordedAdSdk::Answer(const engine::Json& line) {
    Request request;
    {
        std::lock_guard lock(mutex_);
        // Show lines carry no "init", so they default to false. With Show, Show, Init open, an
        // init line skips two requests and takes the third.
        bool init = line.value("init", false);
        auto it = open_.begin();
        while (it != open_.end() && it->init != init) ++it;
        if (it == open_.end()) return false;
        request = std::move(*it);
        open_.erase(it);
    }
    if (line.value("ok", false)) {
        if (request.init) {
            if (request.initOk) request.initOk(line.value("info", engine::Json::object()));
        } else if (request.onSuccess) {
            request.onSuccess(line.value("style", request.style));
        }
    } else if (request.onError) {
        request.onError(line.value("code", -1), line.value("msg", std::string()));
    }
    return true;
}

void RecordedAdSdk::Preload(int style) {
    // A replay drops preloads, as no provider answer is wanted.
    if (mode_ == Mode::Record) inner_->Preload(style);
}
void RecordedAdSdk::ShowBanner(int location, BannerCallbacks callbacks) { inner_->ShowBanner(location, std::move(callbacks)); }
void RecordedAdSdk::CloseBanner(int handle) { inner_->CloseBanner(handle); }
void RecordedAdSdk::DebugLog(const std::string& line) { inner_->DebugLog(line); }

void RecordedAdSdk::Flush() {
    if (mode_ == Mode::Record) {
        // The provider goes first, so answers queued during its flush reach the game within this
        // same call.
        inner_->Flush();
        Deliver();
    }
}

void RecordedAdSdk::CancelAll() {
    // Called before taking the lock, because an answer given from inside it would lock the same
    // mutex. Whatever it queues is then cleared below, and dropped callbacks are not run.
    inner_->CancelAll();
    std::lock_guard lock(mutex_);
    answered_.clear();
    open_.clear();
}
