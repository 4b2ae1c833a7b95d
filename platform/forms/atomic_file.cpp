#include "platform/forms/atomic_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

// The bytes a simulated full disk still takes; below 0 the disk is the real one.
std::atomic<long long> simulatedFreeSpace{-1};

// What of want the disk takes now: all of it, or what a simulated disk has left (errno ENOSPC
// when that is less).
std::size_t bytesTheDiskTakes(std::size_t want)
{
    long long left = simulatedFreeSpace.load();
    while (left >= 0) {
        const auto take = static_cast<long long>(std::min<std::size_t>(want, static_cast<std::size_t>(left)));
        if (simulatedFreeSpace.compare_exchange_weak(left, left - take)) {
            if (static_cast<std::size_t>(take) < want)
                errno = ENOSPC;
            return static_cast<std::size_t>(take);
        }
    }
    return want;
}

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

std::string temporaryName(const std::string& name, pid_t pid, unsigned counter)
{
    return "." + name + ".tmp" + std::to_string(pid) + "." + std::to_string(counter);
}

std::optional<long long> wholeNumber(std::string_view digits)
{
    if (digits.empty() || digits.size() > 18)
        return std::nullopt;
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The process that wrote a temporary of that name; nullopt for any other name.
std::optional<pid_t> writerOfTemporary(std::string_view name)
{
    if (name.size() < 2 || name.front() != '.')
        return std::nullopt;
    const std::size_t tmp = name.rfind(".tmp");
    if (tmp == std::string_view::npos || tmp < 2)
        return std::nullopt;
    const std::string_view numbers = name.substr(tmp + 4);
    const std::size_t dot = numbers.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const std::optional<long long> pid = wholeNumber(numbers.substr(0, dot));
    if (!pid || !wholeNumber(numbers.substr(dot + 1)) || *pid <= 0 || *pid > 0x7FFFFFFF)
        return std::nullopt;
    return static_cast<pid_t>(*pid);
}

bool processGone(pid_t pid) { return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH; }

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
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = folder + "/" + temporaryName(name, ::getpid(), tempCounter.fetch_add(1));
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
        const std::size_t room = bytesTheDiskTakes(bytes.size());
        const ssize_t written = room == 0 ? -1 : ::write(fd_, bytes.data(), room);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC; // a regular file takes nothing more only when the disk is full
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

int RemoveStaleTemporaries(const std::string& folder)
{
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return 0;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(listing)) {
        const std::optional<pid_t> writer = writerOfTemporary(entry->d_name);
        if (writer && processGone(*writer))
            stale.emplace_back(entry->d_name);
    }
    ::closedir(listing);
    int removed = 0;
    for (const std::string& name : stale) {
        std::string path = folder;
        path.append("/").append(name);
        struct stat info {};
        // Only a file the writer could have left: never a folder or anything else of that name.
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(path.c_str()) == 0)
            ++removed;
    }
    return removed;
}

void SimulateFreeDiskSpace(std::optional<std::size_t> bytes)
{
    simulatedFreeSpace.store(bytes ? static_cast<long long>(*bytes) : -1);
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
