// Running pictavo-scan: started through posix_spawn with its output on a pipe, read with poll so
// that the progress box is asked between reads, and ended with SIGTERM, then SIGKILL when it does
// not end within a grace period.

#include "platform/twain/scan_process.h"

#include <sane/sane.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/forms/types.h"
#include "platform/twain/scan_protocol.h"

// POSIX leaves this declaration to the program. It hands the helper the same environment as this
// process.
extern char** environ;

namespace twain::detail {
namespace {

// The longest wait for output before the progress box is asked again.
constexpr int kPollMilliseconds = 20;
constexpr auto kGracePeriod = std::chrono::seconds(2);

class Cancelled : public forms::Error {
public:
    Cancelled() : forms::Error(kScanCancelled, "The scan was cancelled") {}
};

std::string helperPath()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&ScanInHelper), &info) == 0 || info.dli_fname == nullptr)
        return kScanHelperName;
    const std::string library = info.dli_fname;
    const std::size_t slash = library.rfind('/');
    return (slash == std::string::npos ? std::string() : library.substr(0, slash + 1)) + kScanHelperName;
}

// The helper and the read end of its output; the helper is ended when this goes, however it goes.
class Helper {
public:
    Helper(const std::string& device, const OptionValues& options)
    {
        int pipeEnds[2];
        // Close-on-exec keeps both pipe ends out of the helper; the copy that dup2 makes as its
        // standard output does not inherit the flag.
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
            throw forms::Error(forms::errDeviceUnavailable, "The scan cannot be started");
        output_ = pipeEnds[0];
        std::vector<std::string> arguments{helperPath(), device};
        for (const auto& [name, value] : options)
            arguments.push_back(std::string(name).append("=").append(value));
        // These pointers lead into the strings of arguments, so that vector must be complete
        // before they are taken and must outlive the spawn.
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (std::string& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        const int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        // This process gives up its write end next. While it held one, read would never see the
        // end of the output after the helper is gone.
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        // posix_spawn returns its error number instead of setting errno. The destructor does not
        // run after a throw from here, so the read end is closed by hand.
        if (spawned != 0) {
            pid_ = -1;
            ::close(output_);
            throw forms::Error(forms::errDeviceUnavailable,
                               "The scan helper " + arguments[0] + " cannot be started: " + std::strerror(spawned));
        }
    }
    // The output is closed before the wait, so a helper blocked on a full pipe has its write fail
    // and can end instead of using up the grace period.
    ~Helper()
    {
        ::close(output_);
        end();
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

    // Reads exactly size bytes, asking the progress box between waits; false at the helper's end.
    bool read(void* data, std::size_t size, forms::ProgressBox& progress)
    {
        auto* bytes = static_cast<char*>(data);
        while (size > 0) {
            // Asked before each wait, also while data keeps coming. The exception unwinds to the
            // Helper's destructor, which ends the process.
            if (progress.cancelled())
                throw Cancelled();
            pollfd ready{output_, POLLIN, 0};
            // A timeout and an interrupted poll both lead back to the question above. When the
            // helper has ended, poll reports that as ready and the read below gets 0.
            if (::poll(&ready, 1, kPollMilliseconds) <= 0)
                continue;
            const ssize_t got = ::read(output_, bytes, size);
            if (got == 0)
                return false;
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            // A pipe may deliver less than was asked for, so the loop goes on with the rest. A
            // false result can leave data partly filled.
            bytes += got;
            size -= static_cast<std::size_t>(got);
        }
        return true;
    }

    // Asks the helper to stop, and makes it stop when it does not within the grace period.
    void end()
    {
        // Besides sparing a second end, this keeps -1 from kill, which would take it as every
        // process this one may signal.
        if (pid_ < 0)
            return;
        ::kill(pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + kGracePeriod;
        // waitpid gives 0 while the helper runs, and collects it once it has ended, so no zombie
        // is left. The steady clock keeps the deadline true when the system time is changed.
        while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
                // SIGKILL cannot be caught or ignored, so the wait before this could do without a
                // deadline.
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
};

forms::Error helperEnded() { return forms::Error(forms::errDeviceUnavailable, "The scan ended early"); }

// The helper's reason after its failure record.
forms::Error failureOf(Helper& helper, forms::ProgressBox& progress)
{
    // A reason that cannot be read whole gives the general message. A cancel meanwhile is thrown
    // from read as Cancelled instead of being returned.
    std::uint32_t length = 0;
    std::string message;
    if (helper.read(&length, sizeof length, progress)) {
        // The length comes from the helper, so at most 4096 bytes are taken for it.
        message.assign(std::min<std::uint32_t>(length, 4096), '\0');
        if (!helper.read(message.data(), message.size(), progress))
            message.clear();
    }
    return forms::Error(forms::errDeviceUnavailable, message.empty() ? "The scan failed" : message);
}

FrameKind kindOf(std::int32_t format)
{
    switch (format) {
    case SANE_FRAME_GRAY: return FrameKind::Grey;
    case SANE_FRAME_RGB: return FrameKind::Rgb;
    case SANE_FRAME_RED: return FrameKind::Red;
    case SANE_FRAME_GREEN: return FrameKind::Green;
    case SANE_FRAME_BLUE: return FrameKind::Blue;
    default: throw forms::Error(forms::errInvalidPicture, "The scanner sent a frame of an unknown kind");
    }
}

// The frame's bytes to its end record, never more than its layout allows.
std::vector<std::uint8_t> readFrameBytes(Helper& helper, const FrameLayout& layout, forms::ProgressBox& progress)
{
    // Throws for an unusable layout before any of the frame's data is read.
    const std::size_t limit = frameByteLimit(layout);
    std::vector<std::uint8_t> bytes;
    for (;;) {
        char tag = 0;
        if (!helper.read(&tag, 1, progress))
            throw helperEnded();
        if (tag == kFrameEndRecord)
            return bytes;
        if (tag == kFailureRecord)
            throw failureOf(helper, progress);
        std::uint32_t length = 0;
        if (tag != kDataRecord || !helper.read(&length, sizeof length, progress))
            throw helperEnded();
        // Checked before the buffer grows: with a limit of 5000 and 4000 bytes held, a record of
        // 2000 is refused and no memory is taken for it.
        if (bytes.size() + length > limit)
            throw forms::Error(forms::errInvalidPicture, "The scanner sent more than the picture it announced");
        const std::size_t start = bytes.size();
        bytes.resize(start + length);
        if (!helper.read(bytes.data() + start, length, progress))
            throw helperEnded();
    }
}

} // namespace

// Reads the records in the order the helper writes them: a frame record with its header, data
// records, an end record, and again until a header marks the last frame. A failure record may
// stand in place of a frame or data record and becomes the error thrown.
ScannedPicture ScanInHelper(const std::string& device, const OptionValues& options, forms::ProgressBox& progress)
{
    // Lives to the end of the call, so every way out, by return or by throw, stops the helper and
    // collects it.
    Helper helper(device, options);
    FrameAssembler frames;
    for (int frame = 0; frame < 3; ++frame) {
        char tag = 0;
        if (!helper.read(&tag, 1, progress))
            throw helperEnded();
        if (tag == kFailureRecord)
            throw failureOf(helper, progress);
        FrameHeader header{};
        if (tag != kFrameRecord || !helper.read(&header, sizeof header, progress))
            throw helperEnded();
        // The header's numbers are taken over unchecked here; only the kind is tested.
        // readFrameBytes has frameByteLimit judge the rest before it reads on.
        const FrameLayout layout{kindOf(header.format), header.depth, header.pixelsPerLine, header.bytesPerLine,
                                 header.lines};
        frames.add(layout, readFrameBytes(helper, layout, progress));
        // picture throws when the last frame came before all three colours were there, as after
        // red and green alone.
        if (header.lastFrame != 0)
            return frames.picture();
    }
    throw forms::Error(forms::errInvalidPicture, "The scanner sent more frames than a colour picture has");
}

} // namespace twain::detail
