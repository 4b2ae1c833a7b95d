/*
 * Answers the modem-control calls a test's code makes on a pseudo-terminal, by seccomp user
 * notification. run() starts a worker that puts the filter on itself, hands the listener over
 * through an atomic and runs the body; a supervisor thread, outside the filter, polls the listener
 * and lets answer() reply. A filter cannot be taken off again, so it lives and dies with the
 * worker. The lines and their history change together under mutex_, while rts() and dtr() read the
 * atomic alone.
 */
#include "modem_lines.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace test_support {
namespace {

#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
#error "the modem-line filter knows x86-64 and AArch64"
#endif

// The filter tests one range from TIOCMGET to TIOCMSET, which needs the four to be neighbours.
static_assert(TIOCMBIS == TIOCMGET + 1 && TIOCMBIC == TIOCMGET + 2 && TIOCMSET == TIOCMGET + 3);

// The calling thread's ioctl calls TIOCMGET to TIOCMSET go to the listener returned.
int filterModemControl()
{
    // The last two numbers of a jump are the instructions skipped when it holds and when it does
    // not. A request below TIOCMGET skips two and one above TIOCMSET skips one, both to the final
    // ALLOW.
    sock_filter code[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_ioctl, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1])),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, TIOCMGET, 0, 2),
        BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, TIOCMSET, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof(code) / sizeof(code[0])), code};
    // The kernel asks this of a thread without privileges before it accepts a filter.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return -1;
    return static_cast<int>(
        ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
}

} // namespace

ModemLines::ModemLines() : lines_(TIOCM_RTS | TIOCM_DTR)
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        whyNot_ = std::string("no pseudo-terminal: ") + std::strerror(errno);
        return;
    }
    path_ = ::ptsname(master_);
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) {
        whyNot_ = path_ + ": " + std::strerror(errno);
        return;
    }
    device_ = st.st_rdev;
}

ModemLines::~ModemLines()
{
    if (master_ >= 0)
        ::close(master_);
}

bool ModemLines::rts() const { return (lines() & TIOCM_RTS) != 0; }
bool ModemLines::dtr() const { return (lines() & TIOCM_DTR) != 0; }

std::vector<int> ModemLines::history() const
{
    const std::lock_guard lock(mutex_);
    return history_;
}

void ModemLines::run(const std::function<void()>& body)
{
    // -2: not known yet; -1: no filter; otherwise the listener.
    std::atomic<int> listener{-2};
    std::thread worker([&] {
        const int fd = filterModemControl();
        listener.store(fd < 0 ? -1 : fd);
        listener.notify_all();
        if (fd >= 0)
            body();
    });
    listener.wait(-2);
    const int fd = listener.load();
    if (fd < 0) {
        worker.join();
        whyNot_ = std::string("seccomp will not pass the modem-control calls on: ") + std::strerror(errno);
        return;
    }
    std::atomic<bool> done{false};
    std::thread supervisor([&] {
        while (!done.load()) {
            pollfd p{fd, POLLIN, 0};
            // The timeout lets the loop see done when no call comes.
            if (::poll(&p, 1, 50) > 0 && (p.revents & POLLIN))
                answer(fd);
        }
    });
    // The worker first: a call of the body waits until the supervisor answers, so the supervisor
    // must outlast it.
    worker.join();
    done.store(true);
    supervisor.join();
    ::close(fd);
}

void ModemLines::answer(int listener)
{
    // Zeroed, as the kernel refuses a request buffer that is not.
    seccomp_notif request{};
    if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0)
        return;
    seccomp_notif_resp response{};
    response.id = request.id;
    const int fd = static_cast<int>(request.data.args[0]);
    const auto call = static_cast<unsigned long>(request.data.args[1]);
    auto* value = reinterpret_cast<int*>(request.data.args[2]);
    struct stat st {};
    // The same process: the calling thread waits in its call while its argument is read here.
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || st.st_rdev != device_) {
        // The kernel carries the call out itself, as without a filter.
        response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    } else if (!value) {
        response.error = -EFAULT;
    } else {
        const std::lock_guard lock(mutex_);
        int lines = lines_.load();
        switch (call) {
        case TIOCMGET: *value = lines; break;
        case TIOCMSET: lines = *value; break;
        case TIOCMBIS: lines |= *value; break;
        case TIOCMBIC: lines &= ~*value; break;
        }
        // Other bits are dropped. From RTS and DTR raised (6), TIOCMBIC with RTS (4) leaves 2 and
        // adds one entry to the history; a call that changes nothing adds none.
        lines &= TIOCM_RTS | TIOCM_DTR;
        if (call != TIOCMGET && lines != lines_.load()) {
            lines_.store(lines);
            history_.push_back(lines);
        }
    }
    ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &response);
}

} // namespace test_support
