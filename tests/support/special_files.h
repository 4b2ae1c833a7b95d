#pragma once

// Things at a path that are not regular files, for tests of what a write or a read must leave alone.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>

namespace test_support {

struct SpecialFile {
    const char* name;
    int (*make)(const char* path); // 0 when made
};

inline constexpr SpecialFile kSpecialFiles[] = {
    {"empty folder", [](const char* p) { return ::mkdir(p, 0755); }},
    {"FIFO", [](const char* p) { return ::mkfifo(p, 0644); }},
    // The null device's numbers: only root can make it, and writing into it would do no harm.
    {"device node", [](const char* p) { return ::mknod(p, S_IFCHR | 0666, makedev(1, 3)); }},
    {"link to nothing", [](const char* p) { return ::symlink("nowhere", p); }},
};

// The kind and identity of what stands at path (a link itself, not what it names); 0 when nothing.
struct FileIdentity {
    mode_t type = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

inline FileIdentity identityOf(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return {};
    return {static_cast<mode_t>(info.st_mode & S_IFMT), info.st_ino};
}

} // namespace test_support
