// The termination signals turned into the system's close request, delivered from the main loop.

#include "platform/forms/termination_signals.h"

#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "platform/forms/event_dispatch.h"
#include "platform/forms/form_impl.h"
#include "platform/forms/types.h"

namespace forms {

namespace {

constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};
// How often a close that had to wait for a handler looks again.
constexpr int kRetryMilliseconds = 100;

// The handler may only write: the pipe wakes the event loop.
int gSignalPipeWrite = -1;

extern "C" void onTerminationSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gSignalPipeWrite, &byte, 1);
    errno = saved;
}

// Only the main loop itself, not a handler's DoEvents, a modal form's loop or start-up.
bool inMainLoopOnly() { return QThread::currentThread()->loopLevel() == 1 && detail::eventNesting() == 1; }

} // namespace

struct TerminationSignals::Impl {
    std::array<int, 2> pipe{-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    QTimer retry;
    bool pending = false;

    void signalled()
    {
        char bytes[16];
        while (::read(pipe[0], bytes, sizeof bytes) > 0) {
        }
        pending = true;
        closeWhenFree();
    }

    void closeWhenFree()
    {
        if (!pending)
            return;
        if (!inMainLoopOnly()) {
            retry.start();
            return;
        }
        pending = false;
        retry.stop();
        detail::closeShownForms(vbAppWindows);
    }
};

TerminationSignals::TerminationSignals() : impl_(std::make_unique<Impl>())
{
    if (::pipe2(impl_->pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    gSignalPipeWrite = impl_->pipe[1];
    impl_->notifier = std::make_unique<QSocketNotifier>(impl_->pipe[0], QSocketNotifier::Read);
    QObject::connect(impl_->notifier.get(), &QSocketNotifier::activated, [impl = impl_.get()] { impl->signalled(); });
    impl_->retry.setInterval(kRetryMilliseconds);
    impl_->retry.setSingleShot(true);
    QObject::connect(&impl_->retry, &QTimer::timeout, [impl = impl_.get()] { impl->closeWhenFree(); });

    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    for (const int signal : kSignals)
        std::signal(signal, SIG_DFL);
    gSignalPipeWrite = -1;
    impl_->notifier.reset();
    for (const int end : impl_->pipe)
        if (end >= 0)
            ::close(end);
}

} // namespace forms
