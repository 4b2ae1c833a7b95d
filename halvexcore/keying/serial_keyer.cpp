// The RTS and DTR lines of a serial port, set and read through the port's modem-control calls.

#include "halvexcore/keying/serial_keyer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace halvex::keying {
namespace {

std::string whyNotOpened(const std::string& path, int error)
{
    switch (error) {
    case ENOENT:
    case ENXIO:
    case ENODEV: return path + " does not exist";
    case EBUSY:
    case EWOULDBLOCK: return path + " is busy";
    case EACCES:
    case EPERM: return path + " may not be opened (is the user in the dialout group?)";
    default: return path + ": " + std::strerror(error);
    }
}

std::string linesName(int lines)
{
    if (lines == (TIOCM_RTS | TIOCM_DTR))
        return "RTS and DTR";
    return lines == TIOCM_DTR ? "DTR" : "RTS";
}

} // namespace

SerialKeyer::SerialKeyer(std::string path, int lines) : path_(std::move(path)), lines_(lines) {}

SerialKeyer::~SerialKeyer() { close(); }

std::string SerialKeyer::describe() const { return path_ + " " + linesName(lines_); }

std::string SerialKeyer::open()
{
    if (path_.empty())
        return "no serial port is chosen";
    const int fd = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return whyNotOpened(path_, errno);
    // Another program that keys or talks through the port holds it locked.
    if (!::isatty(fd) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? whyNotOpened(path_, error) : path_ + " is not a serial port";
    }
    ::ioctl(fd, TIOCEXCL);
    // Hang up on the last close: the lines drop however the process ends.
    termios tio{};
    if (::tcgetattr(fd, &tio) == 0) {
        tio.c_cflag |= HUPCL | CLOCAL;
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    // Opening a port raises both lines; neither may key the radio until asked.
    int both = TIOCM_RTS | TIOCM_DTR;
    if (::ioctl(fd, TIOCMBIC, &both) != 0) {
        const int error = errno;
        ::close(fd);
        return error == ENOTTY || error == EINVAL ? path_ + " is not a serial port: it has no RTS and DTR lines"
                                                  : whyNotOpened(path_, error);
    }
    fd_ = fd;
    return {};
}

std::string SerialKeyer::setKeyed(bool on)
{
    if (fd_ < 0) {
        if (!on)
            return {}; // a closed port keys nothing
        if (std::string problem = open(); !problem.empty())
            return problem;
    }
    if (::ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &lines_) == 0)
        return {};
    const int error = errno;
    // A port that went (a USB adapter pulled out) is closed: that drops its lines, if anything can.
    close();
    return error == EIO || error == ENODEV || error == ENXIO ? path_ + " is gone" : whyNotOpened(path_, error);
}

std::optional<bool> SerialKeyer::keyed()
{
    int state = 0;
    if (fd_ < 0 || ::ioctl(fd_, TIOCMGET, &state) != 0)
        return std::nullopt;
    return (state & lines_) != 0;
}

void SerialKeyer::close()
{
    if (fd_ < 0)
        return;
    ::ioctl(fd_, TIOCMBIC, &lines_);
    ::close(fd_);
    fd_ = -1;
}

} // namespace halvex::keying
