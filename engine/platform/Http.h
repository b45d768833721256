// HTTP requests for the game's web services: libcurl's multi interface, driven a little every frame, so the
// main thread never waits on the network. Callbacks run on the main thread, from Poll.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;             // http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;            // POST only, sent as given
    double timeoutSeconds = 15;  // the whole exchange
    double connectTimeoutSeconds = 8;
};

struct HttpResponse {
    // The exchange completed (any status). False: `error` says why (no connection, time-out, bad address ...).
    bool completed = false;
    std::string error;
    long status = 0;
    std::string body;
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    // Replies longer than this are cut off and reported as an error: no service of ours sends that much.
    static constexpr size_t kMaxBody = 1 << 20;

    // The process's client; it hooks itself into the running engine's platform phase on first use.
    static Http& Get();

    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Sees each request before it goes out; true means the watcher took it and answers `done` itself. A
    // session recording wraps `done` to keep the reply, a replay answers from the recording. Empty = none.
    using SendWatcher = std::function<bool(const HttpRequest& request, Callback& done)>;
    static SendWatcher& Watcher();

    // Starts a request; `done` runs exactly once, from a later Poll on the main thread. Returns an id.
    int Send(HttpRequest request, Callback done);
    // Moves the transfers on and runs the callbacks of the finished ones (a callback may send again).
    void Poll();
    // Polls until nothing is pending or `seconds` of real time have passed (tests, tools). True when idle.
    bool WaitIdle(double seconds);
    // Drops every pending request without calling back (a run ends).
    void CancelAll();
    size_t pending() const;

    // Percent-encodes everything but the unreserved characters (letters, digits, "-._~"), byte by byte:
    // form values and query values.
    static std::string Encode(std::string_view text);

private:
    struct Impl;
    void AttachToEngine();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
