// Blocking sockets with poll time-outs: every wait is bounded, so the server thread always ends.
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace lktest {
namespace {

using Clock = std::chrono::steady_clock;

// Runs a small HTTP/1.1 server on a background thread. The constructor binds a loopback port and
// starts Serve, which accepts one connection at a time and passes it to Handle; that reads one
// request, records it, asks the handler and sends the reply. The destructor ends the thread
// through the atomic stop_, and mutex_ guards the recorded requests because tests read them from
// another thread. Port 0 lets the system pick a free port, which getsockname then reads back.
int Listen(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 8) != 0) {
        close(fd);
        return -1;
    }
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

// A time-out (0) and a poll error (-1) both count as not readable. A hang-up counts as readable,
// and recv then reports the end.
bool WaitReadable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, ms) > 0;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler, int maxRequests, double lifetimeSeconds)
    : handler_(std::move(handler)) {
    // The socket is already listening when the constructor returns, so a client may connect before
    // the thread reaches accept.
    listenFd_ = Listen(port_);
    if (listenFd_ >= 0) thread_ = std::thread([this, maxRequests, lifetimeSeconds] { Serve(maxRequests, lifetimeSeconds); });
}

LoopbackServer::~LoopbackServer() {
    // The order matters: the thread uses listenFd_ until it ends, so the socket is closed only
    // after the join.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) close(listenFd_);
}

std::string LoopbackServer::base() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<LoopbackServer::Request> LoopbackServer::requests() {
    std::lock_guard lock(mutex_);
    return requests_;
}

int LoopbackServer::ClosedPort() {
    int port = 0;
    int fd = Listen(port);
    if (fd >= 0) close(fd);
    return port;
}

void LoopbackServer::Serve(int maxRequests, double lifetimeSeconds) {
    auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(lifetimeSeconds));
    int served = 0;
    while (!stop_ && served < maxRequests && Clock::now() < until) {
        // The short wait bounds how late the loop notices stop_ or the end of its lifetime.
        if (!WaitReadable(listenFd_, 20)) continue;
        int client = accept(listenFd_, nullptr, nullptr);
        if (client < 0) continue;
        ++served;
        Handle(client);
        close(client);
    }
}

void LoopbackServer::Handle(int client) {
    std::string data;
    char buf[4096];
    // One three-second deadline covers headers and body together.
    auto deadline = Clock::now() + std::chrono::seconds(3);
    size_t headerEnd = std::string::npos;
    while (headerEnd == std::string::npos && Clock::now() < deadline && !stop_) {
        if (!WaitReadable(client, 20)) continue;
        ssize_t n = recv(client, buf, sizeof buf, 0);
        if (n <= 0) return;
        data.append(buf, static_cast<size_t>(n));
        headerEnd = data.find("\r\n\r\n");
    }
    if (headerEnd == std::string::npos) return;
    Request req;
    size_t lineEnd = data.find("\r\n");
    std::string first = data.substr(0, lineEnd);
    // The target lies between the first and last blank: "GET /a?b=1 HTTP/1.1" has them at 3 and
    // 10, which gives "/a?b=1".
    size_t s1 = first.find(' '), s2 = first.rfind(' ');
    if (s1 == std::string::npos || s2 <= s1) return;
    req.method = first.substr(0, s1);
    req.target = first.substr(s1 + 1, s2 - s1 - 1);
    size_t pos = lineEnd + 2;
    while (pos < headerEnd) {
        size_t e = data.find("\r\n", pos);
        std::string line = data.substr(pos, e - pos);
        if (size_t c = line.find(':'); c != std::string::npos) req.headers[Lower(line.substr(0, c))] = Trim(line.substr(c + 1));
        pos = e + 2;
    }
    size_t length = 0;
    if (auto it = req.headers.find("content-length"); it != req.headers.end()) length = std::stoul(it->second);
    // The last recv may have read past the blank line; those bytes are the start of the body.
    req.body = data.substr(headerEnd + 4);
    while (req.body.size() < length && Clock::now() < deadline && !stop_) {
        if (!WaitReadable(client, 20)) continue;
        ssize_t n = recv(client, buf, sizeof buf, 0);
        if (n <= 0) break;
        req.body.append(buf, static_cast<size_t>(n));
    }
    {
        // Recorded before the reply goes out, so a client that has its answer also finds its
        // request in requests(). The lock ends before the handler runs, so a handler may call
        // requests() itself.
        std::lock_guard lock(mutex_);
        requests_.push_back(req);
    }
    Reply reply = handler_ ? handler_(req) : Reply{};
    auto wakeAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(reply.delaySeconds));
    while (Clock::now() < wakeAt && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
                      std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
    size_t sent = 0;
    while (sent < out.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished
        // client into an error return instead of a SIGPIPE that would end the test process.
        ssize_t n = send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace lktest
