// pictavo-scan: one scan of one SANE device in a process of its own, so that no device or backend
// can hang the program: a cancel ends this process, whatever state the backend is in. Arguments:
// the device's name, then NAME=VALUE for each option to set, in order. The frames go to standard
// output as scan_protocol.h describes. SIGTERM cancels the scan.

#include <sane/sane.h>

#include <signal.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/twain/scan_protocol.h"

namespace {

using namespace twain::detail;

volatile sig_atomic_t cancelRequested = 0;

void onTerminate(int) { cancelRequested = 1; }

// A write that a signal interrupts fails, so a cancel ends a helper whose reader has stopped.
bool writeAll(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes, size);
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool writeRecord(char tag, const void* data, std::uint32_t size, bool withLength)
{
    return writeAll(&tag, 1) && (!withLength || writeAll(&size, sizeof size)) && writeAll(data, size);
}

int fail(const std::string& message)
{
    writeRecord(kFailureRecord, message.data(), static_cast<std::uint32_t>(message.size()), true);
    return 1;
}

std::string statusText(const std::string& what, SANE_Status status) { return what + ": " + sane_strstatus(status); }

// The option's number, or 0 when the device has none by that name that can be set now.
SANE_Int optionNamed(SANE_Handle handle, const std::string& name)
{
    for (SANE_Int n = 1;; ++n) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle, n);
        if (d == nullptr)
            return 0;
        if (d->name != nullptr && name == d->name)
            return SANE_OPTION_IS_ACTIVE(d->cap) && SANE_OPTION_IS_SETTABLE(d->cap) ? n : 0;
    }
}

// Sets one option from its text; an option the device lacks is left alone.
std::string setOption(SANE_Handle handle, const std::string& name, const std::string& text)
{
    const SANE_Int n = optionNamed(handle, name);
    if (n == 0)
        return {};
    const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle, n);
    SANE_Status status = SANE_STATUS_INVAL;
    if (d->type == SANE_TYPE_STRING) {
        std::vector<char> value(static_cast<std::size_t>(std::max<SANE_Int>(d->size, 1)), '\0');
        std::strncpy(value.data(), text.c_str(), value.size() - 1);
        status = sane_control_option(handle, n, SANE_ACTION_SET_VALUE, value.data(), nullptr);
    } else if (d->type == SANE_TYPE_INT || d->type == SANE_TYPE_FIXED) {
        double number = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
            return "the value of " + name + " is no number";
        SANE_Word word = d->type == SANE_TYPE_FIXED ? SANE_FIX(number) : static_cast<SANE_Word>(std::lround(number));
        status = sane_control_option(handle, n, SANE_ACTION_SET_VALUE, &word, nullptr);
    }
    return status == SANE_STATUS_GOOD ? std::string() : statusText("The scanner refused its " + name, status);
}

// Reads one frame to its end; false when the scan failed or was cancelled (after telling why).
bool sendFrame(SANE_Handle handle, bool& last)
{
    if (const SANE_Status status = sane_start(handle); status != SANE_STATUS_GOOD) {
        fail(statusText("The scan did not start", status));
        return false;
    }
    SANE_Parameters p{};
    if (const SANE_Status status = sane_get_parameters(handle, &p); status != SANE_STATUS_GOOD) {
        fail(statusText("The scanner gave no picture size", status));
        return false;
    }
    const FrameHeader header{static_cast<std::int32_t>(p.format), p.depth, p.pixels_per_line, p.bytes_per_line, p.lines,
                             p.last_frame != SANE_FALSE ? 1 : 0};
    if (!writeRecord(kFrameRecord, &header, sizeof header, false))
        return false;
    std::array<SANE_Byte, 64 * 1024> chunk{};
    for (;;) {
        if (cancelRequested)
            return false;
        SANE_Int length = 0;
        const SANE_Status status = sane_read(handle, chunk.data(), static_cast<SANE_Int>(chunk.size()), &length);
        if (status == SANE_STATUS_EOF)
            break;
        if (status != SANE_STATUS_GOOD) {
            fail(statusText("The scan failed", status));
            return false;
        }
        if (length > 0 && !writeRecord(kDataRecord, chunk.data(), static_cast<std::uint32_t>(length), true))
            return false;
    }
    last = header.lastFrame != 0;
    return writeRecord(kFrameEndRecord, "", 0, false);
}

int scan(SANE_Handle handle)
{
    // A three-pass scanner sends red, green and blue one after the other; no device sends more.
    for (int frame = 0; frame < 3; ++frame) {
        bool last = false;
        if (!sendFrame(handle, last))
            return 1;
        if (last)
            return 0;
    }
    return fail("The scanner sent more frames than a colour picture has");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return fail("No scanner named");
    struct sigaction action {};
    action.sa_handler = onTerminate; // without SA_RESTART: a blocked write or read ends
    ::sigaction(SIGTERM, &action, nullptr);
    ::signal(SIGPIPE, SIG_IGN);

    SANE_Int version = 0;
    if (const SANE_Status status = sane_init(&version, nullptr); status != SANE_STATUS_GOOD)
        return fail(statusText("Scanners cannot be used", status));
    SANE_Handle handle = nullptr;
    if (const SANE_Status status = sane_open(argv[1], &handle); status != SANE_STATUS_GOOD)
        return fail(statusText(std::string("Cannot open the scanner ") + argv[1], status));
    int result = 0;
    for (int i = 2; i < argc && result == 0; ++i) {
        const std::string setting = argv[i];
        const std::size_t equals = setting.find('=');
        if (equals == std::string::npos)
            continue;
        if (const std::string error = setOption(handle, setting.substr(0, equals), setting.substr(equals + 1));
            !error.empty())
            result = fail(error);
    }
    if (result == 0)
        result = scan(handle);
    sane_cancel(handle);
    sane_close(handle);
    // No sane_exit: the process ends here and takes SANE with it, and a backend left loaded can
    // still be named by a leak check of this helper.
    return result;
}
