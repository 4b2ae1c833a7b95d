/*
 * Reads a picture file into memory in one piece and writes one back as a whole. Reading checks the
 * path, opens it, checks the opened file again and only then allocates and fills the buffer; the
 * descriptor closes itself on every way out. Writing hands the bytes to the forms layer's atomic
 * writer. Failures of the system calls and of the writer leave here as Error with the path in the
 * text.
 */
#include "platform/picbuf/file_io.h"

#include "platform/forms/atomic_file.h"
#include "platform/picbuf/picbuf.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace picbuf::detail {
namespace {

std::string reason(int error) { return std::strerror(error); }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        // A failed open is held as a negative number, which must not reach close.
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::vector<unsigned char> readRegularFile(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        throw Error(errno == ENOENT ? forms::errFileNotFound : forms::errPathFileAccess,
                    "Cannot open " + path + ": " + reason(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        throw Error(forms::errInvalidPicture, "Not a picture file (not a regular file): " + path);
    }
    // Non-blocking, so that a FIFO swapped in after the check cannot hang the open.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) {
        throw Error(forms::errPathFileAccess, "Cannot open " + path + ": " + reason(errno));
    }
    // The path may name another file by now, so the type and size that count are those of the
    // opened descriptor.
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        throw Error(forms::errInvalidPicture, "Not a picture file (not a regular file): " + path);
    }
    // Checked before the allocation below, so an oversized file costs no memory.
    if (static_cast<unsigned long long>(status.st_size) > kMaxPictureFileBytes) {
        throw Error(forms::errInvalidPicture, "Picture file too large: " + path);
    }

    std::vector<unsigned char> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // A read may deliver fewer bytes than asked for, so each one continues at filled. Bytes
        // appended after the fstat are not read.
        const ssize_t step = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step < 0) {
            throw Error(forms::errPathFileAccess, "Cannot read " + path + ": " + reason(errno));
        }
        if (step == 0) {
            break; // the file shrank while being read
        }
        filled += static_cast<std::size_t>(step);
    }
    bytes.resize(filled);
    return bytes;
}

void replaceFile(const std::string& path, std::span<const unsigned char> bytes)
{
    std::string reason;
    // A view on the caller's bytes, not a copy.
    const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!forms::WriteFileAtomically(path, contents, &reason)) {
        throw Error(forms::errPathFileAccess, "Cannot write " + path + ": " + reason);
    }
}

} // namespace picbuf::detail
