#pragma once

// Making and removing the fresh folders tests work in.

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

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

// A fresh folder for one test, removed with everything in it at the end. A folder that cannot be
// made throws, which fails the test: its files would otherwise land in the working folder.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "pictavo-test") : path_(makeTempFolder(prefix))
    {
        if (path_.empty())
            throw std::runtime_error("cannot make a temporary folder");
    }
    ~TempFolder() { removeTempFolder(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    void write(const std::string& name, const std::string& content) const
    {
        std::ofstream(file(name), std::ios::binary) << content;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Names of the entries, sorted, hidden ones included.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    std::size_t entryCount() const { return names().size(); }

private:
    std::string path_;
};

// Points the system's temporary folder at another folder for as long as it lives.
class TemporaryFolderRedirect {
public:
    explicit TemporaryFolderRedirect(const char* folder)
        : hadPrevious_(::getenv("TMPDIR") != nullptr),
          previous_(hadPrevious_ ? ::getenv("TMPDIR") : "")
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
