#include "platform/picbuf/file_io.h"

#include "platform/picbuf/picbuf.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace picbuf::detail {
namespace {

std::string reason(int error)
{
    return std::strerror(error);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Opens a new file next to the target under a name nobody else uses.
FileDescriptor createTemporaryBeside(const std::string& path, std::string& temporaryPath)
{
    std::random_device entropy;
    std::mt19937_64 generator(entropy());
    const std::string stem = folderOf(path) + "/." + nameOf(path) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = stem + std::to_string(generator() % 1000000000ull) + ".tmp";
        // 0666 lets the umask decide, as for any file the program creates.
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return FileDescriptor(fd);
        }
        if (errno != EEXIST) {
            throw Error("Cannot write " + path + ": " + reason(errno));
        }
    }
    throw Error("Cannot write " + path + ": no free temporary name");
}

void writeAll(int fd, std::span<const unsigned char> bytes, const std::string& path)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (step < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw Error("Cannot write " + path + ": " + reason(errno));
        }
        written += static_cast<std::size_t>(step);
    }
}

} // namespace

std::vector<unsigned char> readRegularFile(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        throw Error("Cannot open " + path + ": " + reason(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        throw Error("Not a picture file (not a regular file): " + path);
    }
    // Non-blocking, so that a FIFO swapped in after the check cannot hang the open.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) {
        throw Error("Cannot open " + path + ": " + reason(errno));
    }
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        throw Error("Not a picture file (not a regular file): " + path);
    }
    if (static_cast<unsigned long long>(status.st_size) > kMaxPictureFileBytes) {
        throw Error("Picture file too large: " + path);
    }

    std::vector<unsigned char> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t step = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step < 0) {
            throw Error("Cannot read " + path + ": " + reason(errno));
        }
        if (step == 0) {
            break;   // the file shrank while being read
        }
        filled += static_cast<std::size_t>(step);
    }
    bytes.resize(filled);
    return bytes;
}

void replaceFile(const std::string& path, std::span<const unsigned char> bytes)
{
    if (path.empty() || path.back() == '/') {
        throw Error("Cannot write " + path + ": not a file name");
    }
    std::string temporaryPath;
    FileDescriptor file = createTemporaryBeside(path, temporaryPath);
    try {
        writeAll(file.get(), bytes, path);
        if (::fsync(file.get()) != 0) {
            throw Error("Cannot write " + path + ": " + reason(errno));
        }
        if (::close(file.release()) != 0) {
            throw Error("Cannot write " + path + ": " + reason(errno));
        }
        if (::rename(temporaryPath.c_str(), path.c_str()) != 0) {
            throw Error("Cannot write " + path + ": " + reason(errno));
        }
    } catch (...) {
        ::unlink(temporaryPath.c_str());
        throw;
    }
}

} // namespace picbuf::detail
