#pragma once

// A JACK server of a benchmark's own: the dummy driver, which runs in real time without sound
// hardware, under a name no other server has. The clients of this process reach it through
// JACK_DEFAULT_SERVER while it lives. It is stopped when it goes out of scope, when the run goes
// over its time (the process then ends with a message), and when the process dies.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace bench {

class JackServer {
public:
    // overSeconds: the run's whole time, after which server and process end.
    JackServer(int rate, int overSeconds);
    ~JackServer();
    JackServer(const JackServer&) = delete;
    JackServer& operator=(const JackServer&) = delete;

    bool running() const { return pid_.load() > 0; }
    // Why the server did not start: no jackd installed, or what jackd said.
    const std::string& whyNot() const { return whyNot_; }
    const std::string& name() const { return name_; }

private:
    void start();
    bool launch(std::vector<char*>& argv);
    void stop();
    void watch(int overSeconds);
    void removeLeftovers();

    int rate_;
    std::string name_;
    std::string log_;
    std::string whyNot_;
    std::optional<std::string> previousServer_;
    std::atomic<pid_t> pid_{0};
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watchdog_;
};

} // namespace bench
