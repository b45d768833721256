// The curl multi loop behind Http: one easy handle per request, finished ones collected in Poll.
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <chrono>
#include <deque>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Ties curl's process-wide setup and teardown to one object's lifetime, so the order in which that
// object is created and destroyed decides when curl may be used.
struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

// Everything one request needs until its callback has run. Curl keeps raw pointers to this object
// and its error buffer, so it lives on the heap and only the owning unique_ptr moves between
// containers.
struct Transfer {
    int id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    Http::Callback done;
    HttpResponse response;
    bool tooLong = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Curl's write callback, called once per received chunk. The size check comes before the append,
// so the body never exceeds kMaxBody: with 1048000 bytes held, a chunk of 576 just fits the
// 1048576 limit, while 577 sets tooLong and ends the transfer. Poll reads that flag to replace
// curl's generic write error.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->response.body.size() + n > Http::kMaxBody) {
        t->tooLong = true;
        return 0;  // curl stops the transfer with a write error
    }
    t->response.body.append(data, n);
    return n;
}

// Turns 0.25 into 250. Zero, negative and sub-millisecond values give 0, which curl takes as no
// overall time limit, or as its own default for the connect limit.
long Millis(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000.0) : 0; }

}  // namespace

struct Http::Impl {
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    // Requests that failed before they started report from the next Poll, like every other result.
    std::deque<std::unique_ptr<Transfer>> failedEarly;
    int nextId = 1;
    // Expires once the engine has destroyed the hook's lambda, which holds the only lasting strong
    // reference. While it is expired, hookedEngine may dangle and must not be dereferenced.
    std::weak_ptr<char> hookAlive;
    Engine* hookedEngine = nullptr;
    int hookId = 0;

    // Frees the curl side of a transfer. The handle leaves the multi before its cleanup, and the
    // header list goes last because the handle refers to it. Nulling both pointers makes a second
    // call harmless.
    void Release(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.headers) curl_slist_free_all(t.headers);
        t.headers = nullptr;
    }
};

Http& Http::Get() {
    // Statics are destroyed in reverse order, so declaring this one first keeps curl initialised
    // until the client's destructor has finished.
    static CurlGlobal global;
    static Http http;
    return http;
}

Http::Http() : impl_(std::make_unique<Impl>()) { impl_->multi = curl_multi_init(); }

Http::~Http() {
    CancelAll();
    if (!impl_->hookAlive.expired() && impl_->hookedEngine) impl_->hookedEngine->RemoveHook(impl_->hookId);
    curl_multi_cleanup(impl_->multi);
}

// Runs on every Send, so a client first used without an engine, or whose engine has gone, hooks
// into the current one later. With no engine, someone has to call Poll or WaitIdle for requests to
// advance.
void Http::AttachToEngine() {
    Engine* engine = Engine::Current();
    if (!engine) return;
    if (!impl_->hookAlive.expired() && impl_->hookedEngine == engine) return;
    auto alive = std::make_shared<char>(0);
    impl_->hookAlive = alive;
    impl_->hookedEngine = engine;
    impl_->hookId = engine->AddHook(FramePhase::Platform, "http", [this, alive] { Poll(); });
}

Http::SendWatcher& Http::Watcher() {
    static SendWatcher watcher;
    return watcher;
}

int Http::Send(HttpRequest request, Callback done) {
    AttachToEngine();
    // The watcher gets `done` by reference before it is moved into the transfer, so a wrapper it
    // installs is what Poll later calls. A request it takes still uses up an id but never counts
    // as pending.
    if (Watcher() && Watcher()(request, done)) return impl_->nextId++;
    auto t = std::make_unique<Transfer>();
    t->id = impl_->nextId++;
    t->request = std::move(request);
    t->done = std::move(done);
    // Copied now because `t` is moved away before each return below.
    int id = t->id;
    const HttpRequest& r = t->request;
    bool post = r.method == "POST";
    if (!post && r.method != "GET") {
        t->response.error = "unsupported method " + r.method;
        impl_->failedEarly.push_back(std::move(t));
        return id;
    }
    t->easy = curl_easy_init();
    if (!t->easy) {
        t->response.error = "the HTTP client could not be created";
        impl_->failedEarly.push_back(std::move(t));
        return id;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // Only web addresses; no file:// or other schemes, and redirects are not followed.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(r.timeoutSeconds));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Millis(r.connectTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The explicit size lets a body contain zero bytes; without it curl would measure the text
        // with strlen.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.c_str());  // the request keeps the text alive
    }
    // No "Expect: 100-continue" round trip for small form bodies.
    t->headers = curl_slist_append(t->headers, "Expect:");
    for (const auto& [name, value] : r.headers) {
        std::string line = name + ": " + value;
        t->headers = curl_slist_append(t->headers, line.c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    if (curl_multi_add_handle(impl_->multi, e) != CURLM_OK) {
        impl_->Release(*t);
        t->response.error = "the request could not be started";
        impl_->failedEarly.push_back(std::move(t));
        return id;
    }
    // Adding the handle does no network work yet; the transfer advances when Poll runs.
    impl_->running.emplace(e, std::move(t));
    return id;
}

void Http::Poll() {
    std::vector<std::unique_ptr<Transfer>> finished;
    while (!impl_->failedEarly.empty()) {
        finished.push_back(std::move(impl_->failedEarly.front()));
        impl_->failedEarly.pop_front();
    }
    if (!impl_->running.empty()) {
        int still = 0;
        curl_multi_perform(impl_->multi, &still);
        int left = 0;
        // Drains all the completion messages, as one perform call can finish several transfers.
        while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = impl_->running.find(msg->easy_handle);
            if (it == impl_->running.end()) continue;
            std::unique_ptr<Transfer> t = std::move(it->second);
            impl_->running.erase(it);
            // Copied before Release, since removing the handle from the multi invalidates the
            // message. The status below must also be read while the handle still exists.
            CURLcode code = msg->data.result;
            // A 404 or 500 lands here too and keeps its body; the branches below are for exchanges
            // that broke off.
            if (code == CURLE_OK) {
                t->response.completed = true;
                curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &t->response.status);
            } else if (t->tooLong) {
                t->response.error = "the reply is longer than " + std::to_string(kMaxBody) + " bytes";
                t->response.body.clear();
            } else {
                t->response.error = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
                t->response.body.clear();
            }
            impl_->Release(*t);
            finished.push_back(std::move(t));
        }
    }
    // Callbacks run after the bookkeeping, so one that sends a new request finds a consistent client.
    for (auto& t : finished) {
        if (!t->done) continue;
        // An exception is caught per callback, so the remaining finished requests still get their
        // answers.
        try {
            t->done(t->response);
        } catch (const std::exception& ex) {
            Log::Errorf("http callback failed: {}", Log::Clip(ex.what()));
        } catch (...) {
            Log::Error("http callback failed");
        }
    }
}

bool Http::WaitIdle(double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (pending() > 0) {
        if (std::chrono::steady_clock::now() >= until) return false;
        // Sleeps up to 10 ms for socket activity instead of spinning. With only early failures
        // queued there is nothing to wait for, and Poll delivers them at once.
        if (!impl_->running.empty()) curl_multi_poll(impl_->multi, nullptr, 0, 10, nullptr);
        Poll();
    }
    return true;
}

void Http::CancelAll() {
    // Transfer has no destructor that frees curl's objects, so each is released before the map is
    // cleared. Entries in failedEarly hold none by then.
    for (auto& [easy, t] : impl_->running) impl_->Release(*t);
    impl_->running.clear();
    impl_->failedEarly.clear();
}

// Poll takes finished transfers out before calling back, so a callback doesn't see its own request
// counted here.
size_t Http::pending() const { return impl_->running.size() + impl_->failedEarly.size(); }

std::string Http::Encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Unsigned, so bytes above 127 give a valid table index: the byte 0xC3 splits into 12 and 3
    // and becomes "%C3". A space becomes "%20", not "+".
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

}  // namespace engine
