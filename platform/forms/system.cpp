/*
 * Finds the program's folder and title, and wraps the POSIX calls for folders and files in plain
 * functions. Path tries its sources in turn: the folder given to setPath, the environment, then
 * the link to the running executable. The override and the title sit in one shared state behind a
 * mutex, while the file operations keep no state of their own.
 */
#include "platform/forms/system.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/forms/atomic_file.h"

namespace forms::App {

namespace {

struct AppState {
    std::mutex mutex;
    std::string pathOverride;
    std::string title;
    bool titleSet = false;
};

// Built on first use, so it also works when called while other statics are still being set up.
AppState& state()
{
    static AppState s;
    return s;
}

std::string executablePath()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return {};
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string withoutTrailingSlash(std::string folder)
{
    // Stops at one character so that the root survives: "/a/b//" becomes "/a/b" and "//" becomes
    // "/".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

} // namespace

std::string Path()
{
    {
        std::lock_guard lock(state().mutex);
        if (!state().pathOverride.empty())
            return state().pathOverride;
    }
    // A variable that is set but empty counts as not set.
    if (const char* fromEnvironment = std::getenv("PICTAVO_PROGRAM_FOLDER"); fromEnvironment && *fromEnvironment)
        return withoutTrailingSlash(fromEnvironment);
    const std::string exe = executablePath();
    const auto slash = exe.rfind('/');
    if (slash == std::string::npos)
        return CurDir();
    // "/opt/x/app" gives "/opt/x"; for "/app" the slash is at 0 and the cut would leave nothing,
    // so the root is named outright.
    return slash == 0 ? "/" : exe.substr(0, slash);
}

void setPath(const std::string& folder)
{
    std::lock_guard lock(state().mutex);
    // An empty folder takes the override away, and Path goes back to its other sources.
    state().pathOverride = folder.empty() ? std::string() : withoutTrailingSlash(folder);
}

std::string EXEName()
{
    const std::string exe = executablePath();
    const auto slash = exe.rfind('/');
    return slash == std::string::npos ? exe : exe.substr(slash + 1);
}

std::string Title()
{
    {
        std::lock_guard lock(state().mutex);
        if (state().titleSet)
            return state().title;
    }
    return EXEName();
}

void setTitle(const std::string& title)
{
    std::lock_guard lock(state().mutex);
    state().title = title;
    // Kept apart from the text, so an empty title that was set on purpose is not replaced by the
    // executable's name.
    state().titleSet = true;
}

} // namespace forms::App

namespace forms {

bool ChDir(const std::string& folder) { return !folder.empty() && ::chdir(folder.c_str()) == 0; }

bool ChDrive(const std::string& drive) { return FolderExists(drive); }

std::string CurDir()
{
    char buffer[PATH_MAX];
    if (!::getcwd(buffer, sizeof buffer))
        return {};
    return buffer;
}

bool MkDir(const std::string& folder) { return !folder.empty() && ::mkdir(folder.c_str(), 0777) == 0; }

bool Kill(const std::string& file)
{
    struct stat info {};
    // lstat looks at a link itself, as unlink does, so a link to a folder can be deleted and its
    // target stays.
    if (::lstat(file.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    // unlink asks for rights on the folder, not on the file, so the file's own mode must be tested
    // here: 0444 is refused, 0644 goes on. errno is set by hand because no system call has failed.
    if (S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return false;
    }
    return ::unlink(file.c_str()) == 0;
}

bool FileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FolderExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FolderWriteProblem(const std::string& folder)
{
    AtomicFileWriter probe;
    if (!probe.Open(folder + "/.write-test"))
        return probe.LastError();
    probe.Abandon();
    return {};
}

} // namespace forms
