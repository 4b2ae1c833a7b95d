/*
 * Runs a jackd of its own on the dummy driver for a test and points JACK clients at it through the
 * environment. The constructor saves and sets the server's name, starts the watchdog and then the
 * server; the destructor stops both and puts the name back. connect() and waitForPort() open a
 * short-lived client each, which finds the server by that variable. pid_ is shared with the
 * watchdog's thread, and 0 in it means there is no child to signal.
 */
#include "jack_server.h"

#include <jack/jack.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace test_support {
namespace {

using Clock = std::chrono::steady_clock;

void quiet(const char*) {}

// The process id keeps parallel test runs apart, the counter the servers within one process.
std::string uniqueName()
{
    static int counter = 0;
    return "halvex-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(Clock::now().time_since_epoch().count() % 1000000);
}

// A client of the server's own for the helper's errands; nullptr while it does not answer.
jack_client_t* errandClient()
{
    // These handlers hold for the whole process; without them each failed try during start-up
    // would print its errors.
    jack_set_error_function(quiet);
    jack_set_info_function(quiet);
    jack_status_t status{};
    return jack_client_open("halvex-test-cable", JackNoStartServer, &status);
}

bool exited(pid_t pid)
{
    int status = 0;
    // WNOHANG gives 0 while the child runs and its pid once it has ended. That also reaps it, so
    // after true the pid must not be signalled or waited for again.
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string jackdPath()
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (const std::string candidate = dir + "/jackd"; ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    return {};
}

JackServer::JackServer(int rate, int overSeconds) : rate_(rate), name_(uniqueName())
{
    log_ = (std::filesystem::temp_directory_path() / (name_ + ".log")).string();
    if (const char* previous = std::getenv("JACK_DEFAULT_SERVER"))
        previousServer_ = previous;
    ::setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
    // No client of the test may start a server of the default name behind its back.
    ::setenv("JACK_NO_START_SERVER", "1", 1);
    // Started before the server, so that a hanging start counts against the time limit too.
    watchdog_ = std::thread([this, overSeconds] { watch(overSeconds); });
    start();
}

JackServer::~JackServer()
{
    stop();
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_all();
    watchdog_.join();
    std::remove(log_.c_str());
    if (previousServer_)
        ::setenv("JACK_DEFAULT_SERVER", previousServer_->c_str(), 1);
    else
        ::unsetenv("JACK_DEFAULT_SERVER");
}

void JackServer::watch(int overSeconds)
{
    std::unique_lock lock(mutex_);
    if (done_.wait_for(lock, std::chrono::seconds(overSeconds), [this] { return finished_; }))
        return;
    std::fprintf(stderr, "The test ran over %d s: its JACK server %s is stopped and the test ends.\n", overSeconds,
                 name_.c_str());
    // abort() runs no destructors, so the server is killed here. The test for 0 matters: kill(0,
    // ...) would signal the whole process group.
    if (const pid_t pid = pid_.load(); pid > 0)
        ::kill(pid, SIGKILL);
    std::abort();
}

bool JackServer::start()
{
    if (running())
        return true;
    const std::string jackd = jackdPath();
    if (jackd.empty()) {
        whyNot_ = "jackd is not installed (scripts/install-deps installs Debian's jackd2)";
        return false;
    }
    const std::string rate = std::to_string(rate_);
    // Realtime scheduling is not asked for: a developer's account may not have it.
    std::vector<std::string> args = {jackd, "--no-realtime", "-n", name_, "-d", "dummy", "-r", rate, "-p", "256",
                                     "-C", "1", "-P", "1"};
    // Points into args, which must not change before execv. It is built ahead of the fork because
    // the watchdog may hold the allocator's lock at that moment, and the child would then wait for
    // ever.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        whyNot_ = "fork failed";
        return false;
    }
    if (pid == 0) {
        // The server dies with the test, however the test ends.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before prctl sends no signal, but the parent id has changed. The
        // signal follows the thread that called start(), so that thread must outlive the server.
        if (::getppid() != parent)
            ::_exit(1);
        const int log = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            ::dup2(log, 1);
            ::dup2(log, 2);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    pid_.store(pid);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        if (exited(pid)) {
            // Already reaped: a later stop() must not signal a pid the system may have given to
            // another process.
            pid_.store(0);
            whyNot_ = "jackd ended at once: " + readAll(log_);
            return false;
        }
        if (jack_client_t* client = errandClient()) {
            jack_client_close(client);
            whyNot_.clear();
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    stop();
    whyNot_ = "jackd did not answer within 10 s: " + readAll(log_);
    return false;
}

void JackServer::stop()
{
    const pid_t pid = pid_.exchange(0);
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
        if (exited(pid))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

bool JackServer::connect(const std::string& from, const std::string& to)
{
    jack_client_t* client = errandClient();
    if (!client)
        return false;
    const int result = jack_connect(client, from.c_str(), to.c_str());
    jack_client_close(client);
    // EEXIST means the ports are already connected, which is what the caller wants.
    return result == 0 || result == EEXIST;
}

bool JackServer::waitForPort(const std::string& port, double seconds)
{
    jack_client_t* client = errandClient();
    if (!client)
        return false;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    bool found = false;
    // Looks at least once, even with seconds at 0.
    while (!(found = jack_port_by_name(client, port.c_str()) != nullptr) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    jack_client_close(client);
    return found;
}

} // namespace test_support
