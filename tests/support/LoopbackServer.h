// A tiny HTTP server for tests, inside the test process and on 127.0.0.1 only: it answers each request with
// what the handler says and records what it got. It stops by itself after `maxRequests` connections or
// `lifetimeSeconds`, whichever comes first, and at the latest when it is destroyed.
#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lktest {

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  // path and query, as sent
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        double delaySeconds = 0;  // wait before answering (time-outs)
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Handler handler, int maxRequests = 16, double lifetimeSeconds = 30);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT"
    std::string base() const;
    std::vector<Request> requests();

    // A loopback port with nobody listening (connections are refused).
    static int ClosedPort();

private:
    void Serve(int maxRequests, double lifetimeSeconds);
    void Handle(int client);

    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace lktest
