/*
 * Offers three servers on the loopback address: a rigctld child process, a listener that accepts
 * nobody, and a relay that drops its client at a chosen moment. The kernel picks each port. The
 * relay's one thread serves one client after another over a single connection to rigctld, and
 * stopping_ ends it. RigctldServer keeps a connection of its own for ptt(), so a test can learn
 * the rig's state after the relay has cut the client off.
 */
#include "rigctld_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace test_support {
namespace {

using Clock = std::chrono::steady_clock;

int connectTo(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// Port 0 lets the kernel choose; getsockname() then tells which. On failure chosen keeps its
// value.
int listenOn(int port, int* chosen)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    *chosen = ntohs(address.sin_port);
    return fd;
}

} // namespace

// The port is free on return, not reserved; 0 means none was found.
int freeLocalPort()
{
    int port = 0;
    const int fd = listenOn(0, &port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

RigctldServer::RigctldServer()
{
    if (::access("/usr/bin/rigctld", X_OK) != 0) {
        whyNot_ = "rigctld is not installed (scripts/install-deps installs Debian's libhamlib-utils)";
        return;
    }
    port_ = freeLocalPort();
    const std::string port = std::to_string(port_);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(1);
        ::execl("/usr/bin/rigctld", "rigctld", "-m", "1", "-P", "RIG", "-T", "127.0.0.1", "-t", port.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // Already reaped, so stop() must not signal this pid.
            pid_ = 0;
            whyNot_ = "rigctld ended at once";
            return;
        }
        if (const int fd = connectTo(port_); fd >= 0) {
            // Keeps ptt() from waiting for ever: a read without an answer fails after 5 s.
            timeval wait{5, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            // The connection that proved the server ready is kept for ptt().
            questions_ = fd;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    stop();
    whyNot_ = "rigctld did not answer within 10 s";
}

RigctldServer::~RigctldServer() { stop(); }

// Leaves -1 and 0 behind, so that a second call, as from the destructor, does nothing.
void RigctldServer::stop()
{
    if (questions_ >= 0) {
        ::close(questions_);
        questions_ = -1;
    }
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
}

std::optional<bool> RigctldServer::ptt() const
{
    // Held over question and answer, so that two threads do not read each other's replies.
    const std::lock_guard lock(asking_);
    if (questions_ < 0 || ::write(questions_, "t\n", 2) != 2)
        return std::nullopt;
    std::string answer;
    char c = 0;
    // One byte at a time, so nothing after the newline is taken from the socket.
    while (::read(questions_, &c, 1) == 1 && c != '\n')
        answer += c;
    if (answer == "0" || answer == "1")
        return answer == "1";
    return std::nullopt;
}

// The kernel completes connections up to the backlog without accept(), so a client connects and
// then hears nothing.
SilentServer::SilentServer() { fd_ = listenOn(0, &port_); }

SilentServer::~SilentServer()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// One connection to rigctld for all its clients, made before any: rigctld never sees a client go.
CutAfterKeying::CutAfterKeying(int rigctldPort) : rigctld_(connectTo(rigctldPort))
{
    listener_ = listenOn(0, &port_);
    if (listener_ >= 0 && rigctld_ >= 0)
        thread_ = std::thread([this] { serve(); });
}

CutAfterKeying::~CutAfterKeying()
{
    // serve() and relay() see this within their 50 ms polls. The join comes before the closes,
    // because the thread still uses the sockets until then.
    stopping_.store(true);
    if (thread_.joinable())
        thread_.join();
    if (listener_ >= 0)
        ::close(listener_);
    if (rigctld_ >= 0)
        ::close(rigctld_);
}

void CutAfterKeying::serve()
{
    while (!stopping_.load()) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        if (const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); client >= 0)
            relay(client);
    }
}

// Passes the client's whole lines on to rigctld, until it asks whether the rig keyed after keying it
// or says it is done.
bool CutAfterKeying::forwardLines(std::string_view said, std::string& line, bool& keyed)
{
    // A read may end inside a line; line keeps the rest for the next call. If "T 1" and "t" arrive
    // together, the first goes on to rigctld and the second returns false with keyed set.
    for (const char c : said) {
        line += c;
        if (c != '\n')
            continue;
        // "T 1" keys; "t" asks whether it did.
        if (line.starts_with("T") && line.find('1') != std::string::npos)
            keyed = true;
        else if ((keyed && line.starts_with("t")) || line.starts_with("q"))
            return false;
        if (::write(rigctld_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            // Not a cut after keying, so relay() must not count it.
            keyed = false;
            return false;
        }
        line.clear();
    }
    return true;
}

void CutAfterKeying::relay(int client)
{
    std::string line; // what the client says, a line at a time
    bool keyed = false;
    while (!stopping_.load()) {
        pollfd p[2] = {{client, POLLIN, 0}, {rigctld_, POLLIN, 0}};
        if (::poll(p, 2, 50) <= 0)
            continue;
        char buffer[4096];
        // Replies go first, so that an answer to "T 1" waiting here reaches the client before its
        // "t" ends the connection. A hang-up also sets revents, and the read then ends the loop.
        if (p[1].revents) {
            const ssize_t n = ::read(rigctld_, buffer, sizeof buffer);
            if (n <= 0 || ::write(client, buffer, static_cast<std::size_t>(n)) != n)
                break;
        }
        if (!p[0].revents)
            continue;
        const ssize_t n = ::read(client, buffer, sizeof buffer);
        if (n <= 0)
            break;
        if (!forwardLines(std::string_view(buffer, static_cast<std::size_t>(n)), line, keyed)) {
            cuts_.fetch_add(keyed ? 1 : 0);
            break;
        }
    }
    ::close(client);
}

} // namespace test_support
