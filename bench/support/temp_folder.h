#pragma once

// A fresh folder for one benchmark run, removed with everything in it at the end.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bench {

class TempFolder {
public:
    // Under the system's temporary folder, its name starting with prefix. Throws when none can be
    // made: the run's files would otherwise land in the working folder.
    explicit TempFolder(const std::string& prefix)
        : path_((std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string())
    {
        if (!::mkdtemp(path_.data()))
            throw std::runtime_error("cannot make a temporary folder");
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace bench
