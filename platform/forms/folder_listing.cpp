#include "platform/forms/folder_listing.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "platform/forms/system.h"

namespace forms {

namespace {

enum class EntryKind { File, Folder };

std::optional<std::vector<std::string>> listEntries(const std::string& folder, EntryKind wanted,
                                                    const FilePattern* pattern)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.')
            continue;
        struct stat info {};
        if (::stat(JoinPath(folder, name).c_str(), &info) != 0)
            continue; // a dangling link
        const bool isWanted = wanted == EntryKind::File ? S_ISREG(info.st_mode) : S_ISDIR(info.st_mode);
        if (isWanted && (!pattern || pattern->Matches(name)))
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return NameLess(a, b); });
    return names;
}

bool isWithin(const std::string& path, const std::string& folder)
{
    if (folder == "/")
        return !path.empty() && path[0] == '/';
    return path == folder ||
           (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/');
}

// /proc/self/mounts escapes blanks and a few other characters as octal.
std::string unescapeMountField(const std::string& field)
{
    const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2]) &&
            isOctal(field[i + 3])) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

} // namespace

std::string NormalizeFolderPath(std::string_view path)
{
    std::string full(path);
    if (full.empty() || full[0] != '/')
        full = JoinPath(CurDir(), full);
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= full.size()) {
        std::size_t slash = full.find('/', start);
        if (slash == std::string::npos)
            slash = full.size();
        const std::string part = full.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string normal;
    for (const std::string& part : parts)
        normal += "/" + part;
    return normal.empty() ? "/" : normal;
}

std::string ParentFolder(const std::string& folder)
{
    const auto slash = folder.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return "/";
    return folder.substr(0, slash);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (name.empty())
        return folder;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::optional<std::vector<std::string>> ListFiles(const std::string& folder, const FilePattern& pattern)
{
    return listEntries(folder, EntryKind::File, &pattern);
}

std::optional<std::vector<std::string>> ListSubfolders(const std::string& folder)
{
    return listEntries(folder, EntryKind::Folder, nullptr);
}

std::vector<std::string> ListDrives()
{
    std::vector<std::string> drives{"/"};
    if (const char* home = std::getenv("HOME"); home && *home) {
        const std::string folder = NormalizeFolderPath(home);
        if (folder != "/" && FolderExists(folder))
            drives.push_back(folder);
    }
    std::vector<std::string> media;
    std::ifstream mounts("/proc/self/mounts");
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint;
        if (!(fields >> device >> mountPoint))
            continue;
        mountPoint = unescapeMountField(mountPoint);
        if (isWithin(mountPoint, "/media") || isWithin(mountPoint, "/run/media") || isWithin(mountPoint, "/mnt"))
            if (mountPoint != "/media" && mountPoint != "/run/media" && mountPoint != "/mnt")
                media.push_back(mountPoint);
    }
    std::sort(media.begin(), media.end(), [](const std::string& a, const std::string& b) { return NameLess(a, b); });
    media.erase(std::unique(media.begin(), media.end()), media.end());
    for (const std::string& m : media)
        if (std::find(drives.begin(), drives.end(), m) == drives.end())
            drives.push_back(m);
    return drives;
}

std::string DriveOfPath(const std::vector<std::string>& drives, const std::string& path)
{
    std::string best = "/";
    for (const std::string& drive : drives)
        if (isWithin(path, drive) && drive.size() > best.size())
            best = drive;
    return best;
}

} // namespace forms
