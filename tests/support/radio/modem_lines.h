#pragma once

// A serial port whose RTS and DTR lines a test can read: a pseudo-terminal, whose driver has no
// modem lines of its own, with the modem-control calls made on it (TIOCMGET, TIOCMSET, TIOCMBIS,
// TIOCMBIC) answered by the test. The code under test runs in a thread of its own (and the threads
// it starts), whose calls reach the test through a seccomp filter; every other call, and the same
// calls on any other file, go to the kernel as always. The lines start raised, as a real port's
// are once it has been opened.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

class ModemLines {
public:
    ModemLines();
    ~ModemLines();
    ModemLines(const ModemLines&) = delete;
    ModemLines& operator=(const ModemLines&) = delete;

    // Why the port cannot be made here ("" when it is there).
    const std::string& whyNot() const { return whyNot_; }
    // The port's name: /dev/pts/N.
    const std::string& path() const { return path_; }

    // Runs body in a thread whose modem-control calls on the port come to this object.
    void run(const std::function<void()>& body);

    int lines() const { return lines_.load(); } // TIOCM_RTS, TIOCM_DTR
    bool rts() const;
    bool dtr() const;
    // Every state the lines were set to, in order.
    std::vector<int> history() const;

private:
    void supervise(int listener);
    void answer(int listener);

    std::string whyNot_;
    std::string path_;
    int master_ = -1;
    unsigned long device_ = 0; // the port's device number
    std::atomic<int> lines_;
    mutable std::mutex mutex_;
    std::vector<int> history_;
};

} // namespace test_support
