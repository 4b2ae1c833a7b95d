// Moving a file to the desktop's trash as the freedesktop trash lays it out: the file under
// files/, an information file with its old place and the time under info/. A file on the home
// folder's file system goes to $XDG_DATA_HOME/Trash, one on another file system to that file
// system's own trash; nothing is ever copied between file systems.

#include "platform/forms/trash.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace forms {
namespace {

struct TrashPlace {
    std::string folder;  // the trash, holding files/ and info/
    std::string topPath; // the prefix the information file leaves out ("" for the home trash)
};

std::optional<dev_t> deviceOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return info.st_dev;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    return home != nullptr && home[0] == '/' ? home : "/";
}

std::string homeDataFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/')
        return data;
    return homeFolder() + "/.local/share";
}

// The folder exists as a folder of ours after the call (made with owner rights alone if new).
bool ownFolder(const std::string& folder)
{
    if (::mkdir(folder.c_str(), 0700) == 0)
        return true;
    struct stat info {};
    return errno == EEXIST && ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The highest folder above path on the same file system: where that file system is mounted.
std::string topFolderOf(const std::string& path, dev_t device)
{
    std::string top = folderOf(path);
    while (top != "/") {
        const std::string parent = folderOf(top);
        if (deviceOf(parent) != device)
            break;
        top = parent;
    }
    return top;
}

// The file system's own trash: an administrator's .Trash (a sticky folder, no link) with a
// folder per user, or else the user's .Trash-UID.
std::optional<TrashPlace> topTrashOf(const std::string& path, dev_t device)
{
    const std::string top = topFolderOf(path, device);
    const std::string prefix = top == "/" ? "" : top;
    const std::string uid = std::to_string(::getuid());
    struct stat shared {};
    if (::lstat((prefix + "/.Trash").c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) &&
        (shared.st_mode & S_ISVTX) != 0 && ownFolder(prefix + "/.Trash/" + uid))
        return TrashPlace{prefix + "/.Trash/" + uid, prefix + "/"};
    if (ownFolder(prefix + "/.Trash-" + uid))
        return TrashPlace{prefix + "/.Trash-" + uid, prefix + "/"};
    return std::nullopt;
}

std::optional<TrashPlace> trashFor(const std::string& path, dev_t device)
{
    if (deviceOf(homeFolder()) == device) {
        // The data folder itself is the desktop's; without it there is no home trash.
        const std::string data = homeDataFolder();
        if (ownFolder(data + "/Trash"))
            return TrashPlace{data + "/Trash", ""};
        return std::nullopt;
    }
    return topTrashOf(path, device);
}

std::string percentEncoded(const std::string& path)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string localTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// Claims a name in the trash by making its information file, which no other trasher can then
// take; returns the name, or "" when none could be made.
std::string claimTrashName(const std::string& trash, const std::string& name, const std::string& info)
{
    for (int n = 1; n < 10000; ++n) {
        std::string candidate = n == 1 ? name : name + "." + std::to_string(n);
        const std::string infoPath = std::string(trash).append("/info/").append(candidate).append(".trashinfo");
        const int fd = ::open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        const bool written = ::write(fd, info.data(), info.size()) == static_cast<ssize_t>(info.size());
        if (::close(fd) == 0 && written)
            return candidate;
        ::unlink(infoPath.c_str());
        return {};
    }
    return {};
}

} // namespace

bool MoveToTrash(const std::string& file)
{
    struct stat info {};
    if (file.empty() || file.front() != '/' || ::lstat(file.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    if (S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return false;
    }
    const std::optional<TrashPlace> place = trashFor(file, info.st_dev);
    if (!place || !ownFolder(place->folder + "/files") || !ownFolder(place->folder + "/info"))
        return false;
    const std::string kept = file.substr(place->topPath.size());
    const std::string infoText =
        "[Trash Info]\nPath=" + percentEncoded(kept) + "\nDeletionDate=" + localTimeNow() + "\n";
    const std::string name = claimTrashName(place->folder, file.substr(file.rfind('/') + 1), infoText);
    if (name.empty())
        return false;
    const std::string target = place->folder + "/files/" + name;
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    const int error = errno;
    ::unlink((place->folder + "/info/" + name + ".trashinfo").c_str());
    errno = error;
    return false;
}

} // namespace forms
