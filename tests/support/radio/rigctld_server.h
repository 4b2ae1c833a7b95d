#pragma once

// Hamlib's rigctld with its dummy rig (model 1, keyed by its CAT command), of a test's own on a free
// port of 127.0.0.1: what a station that keys through rigctld talks to. Stopped when it goes out of
// scope and when the test process dies. Beside it, the rigctlds that fail a station: one that
// never answers, and a way to one that loses the answer to a keying.

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <thread>

namespace test_support {

class RigctldServer {
public:
    RigctldServer();
    ~RigctldServer();
    RigctldServer(const RigctldServer&) = delete;
    RigctldServer& operator=(const RigctldServer&) = delete;

    bool running() const { return pid_ > 0; }
    const std::string& whyNot() const { return whyNot_; }
    // host:port, as the engine's settings take it.
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }

    // The dummy rig's PTT, asked through the connection that found rigctld up, held open: rigctld
    // 4.5 closes a leaving client's descriptor twice, which now and then cuts off a client that
    // connects at that moment (the engine's too), so the test lets no connection go while it runs.
    std::optional<bool> ptt() const;
    void stop();

private:
    int port_ = 0;
    pid_t pid_ = 0;
    int questions_ = -1; // the test's connection
    mutable std::mutex asking_;
    std::string whyNot_;
};

// A port of 127.0.0.1 that nothing listens on at the moment.
int freeLocalPort();

// A server that takes connections and never answers: a rigctld that hangs. Closed with the object.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A way to a rigctld that cuts a client off once it has keyed the rig and asks whether it did: a rig
// that took the keying and whose answer was lost. Every other word goes through unchanged; clients
// are served one after another.
class CutAfterKeying {
public:
    explicit CutAfterKeying(int rigctldPort);
    ~CutAfterKeying();
    CutAfterKeying(const CutAfterKeying&) = delete;
    CutAfterKeying& operator=(const CutAfterKeying&) = delete;
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    int cuts() const { return cuts_.load(); }

private:
    void serve();
    void relay(int client);
    bool forwardLines(std::string_view said, std::string& line, bool& keyed);

    int rigctld_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> cuts_{0};
    std::thread thread_;
};

} // namespace test_support
