#pragma once

// Making and removing the fresh folders tests work in.

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace test_support {

// A new folder under the system's temporary folder, its name starting with prefix; "" when none
// can be made.
inline std::string makeTempFolder(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

// Removes folder with everything in it, a folder a test made read-only too.
inline void removeTempFolder(const std::filesystem::path& folder)
{
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(folder, ignored);
}

// Points the system's temporary folder at another folder for as long as it lives.
class TemporaryFolderRedirect {
public:
    explicit TemporaryFolderRedirect(const char* folder)
        : hadPrevious_(::getenv("TMPDIR") != nullptr), previous_(hadPrevious_ ? ::getenv("TMPDIR") : "")
    {
        ::setenv("TMPDIR", folder, 1);
    }
    ~TemporaryFolderRedirect()
    {
        if (hadPrevious_)
            ::setenv("TMPDIR", previous_.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    TemporaryFolderRedirect(const TemporaryFolderRedirect&) = delete;
    TemporaryFolderRedirect& operator=(const TemporaryFolderRedirect&) = delete;

private:
    bool hadPrevious_;
    std::string previous_;
};

} // namespace test_support
