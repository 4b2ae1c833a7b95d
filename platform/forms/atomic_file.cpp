#include "platform/forms/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace forms {

namespace {

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string errnoText(const std::string& what, const std::string& path)
{
    return what + " " + path + ": " + std::strerror(errno);
}

std::atomic<unsigned> tempCounter{0};

// The file a write replaces: the path itself, or the regular file a link at it names, so that the
// link stays. Anything else (a folder, a FIFO, a device node, a link to nothing) must not be renamed
// over: the rename would destroy it. Empty, with the reason in problem, for such a target.
std::string replaceableTarget(const std::string& path, std::string& problem)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return path; // nothing there yet (or unreachable: creating the temporary says why)
    std::string target = path;
    if (S_ISLNK(info.st_mode)) {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (resolved == nullptr) {
            problem = "cannot replace " + path + ": it is a link to nothing";
            return {};
        }
        target = resolved;
        std::free(resolved);
        if (::stat(target.c_str(), &info) != 0) {
            problem = errnoText("cannot replace", path);
            return {};
        }
    }
    if (S_ISDIR(info.st_mode)) {
        problem = "cannot replace " + path + ": it is a folder";
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        problem = "cannot replace " + path + ": it is not a regular file";
        return {};
    }
    return target;
}

} // namespace

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

AtomicFileWriter::AtomicFileWriter(AtomicFileWriter&& other) noexcept
    : path_(std::move(other.path_)),
      tempPath_(std::move(other.tempPath_)),
      fd_(std::exchange(other.fd_, -1)),
      failed_(other.failed_),
      error_(std::move(other.error_))
{}

AtomicFileWriter& AtomicFileWriter::operator=(AtomicFileWriter&& other) noexcept
{
    if (this != &other) {
        Abandon();
        path_ = std::move(other.path_);
        tempPath_ = std::move(other.tempPath_);
        fd_ = std::exchange(other.fd_, -1);
        failed_ = other.failed_;
        error_ = std::move(other.error_);
    }
    return *this;
}

bool AtomicFileWriter::Open(const std::string& path)
{
    Abandon();
    path_ = path;
    failed_ = false;
    error_.clear();
    if (nameOf(path).empty())
        return fail("no file name in " + path);
    std::string problem;
    std::string target = replaceableTarget(path, problem);
    if (target.empty())
        return fail(problem);
    path_ = std::move(target);
    const std::string folder = folderOf(path_);
    const std::string name = nameOf(path_);

    // Our own name with O_EXCL (not mkstemp) so that the umask gives the file its usual rights.
    const std::string prefix = folder + "/." + name + ".tmp" + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = prefix + std::to_string(tempCounter.fetch_add(1));
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            fd_ = fd;
            tempPath_ = std::move(candidate);
            struct stat old {};
            if (::stat(path_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
                ::fchmod(fd_, old.st_mode & 07777); // keep the rights of the file being replaced
            return true;
        }
        if (errno != EEXIST)
            return fail(errnoText("cannot create a file in", folder));
    }
    return fail("cannot find a free temporary name in " + folder);
}

bool AtomicFileWriter::Write(std::string_view bytes)
{
    if (fd_ < 0 || failed_)
        return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            failed_ = true;
            error_ = errnoText("cannot write", path_);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool AtomicFileWriter::Commit()
{
    if (fd_ < 0)
        return fail("not open: " + path_);
    if (failed_) {
        const std::string reason = error_;
        Abandon();
        error_ = reason;
        return false;
    }
    if (::fsync(fd_) != 0) {
        const std::string reason = errnoText("cannot flush", path_);
        Abandon();
        return fail(reason);
    }
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) {
        const std::string reason = errnoText("cannot close", path_);
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
        return fail(reason);
    }
    if (::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        const std::string reason = errnoText("cannot replace", path_);
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
        return fail(reason);
    }
    tempPath_.clear();
    // The rename itself must reach the disk too, or a crash could bring back the old name.
    const int folderFd = ::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

void AtomicFileWriter::Abandon()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

bool AtomicFileWriter::fail(const std::string& what)
{
    failed_ = true;
    error_ = what;
    return false;
}

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string* error)
{
    AtomicFileWriter writer;
    const bool ok = writer.Open(path) && writer.Write(contents) && writer.Commit();
    if (!ok && error)
        *error = writer.LastError();
    return ok;
}

} // namespace forms
