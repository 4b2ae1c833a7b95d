#pragma once

// The readers take file names: each input is written to one file of the fuzzer's own temporary
// folder, under the name the reader expects, and read back from there. The folder is in memory
// where the machine has such a file system: the station's files are written with fsync, thousands
// of times a second here.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace fuzz {

class InputFile {
public:
    explicit InputFile(const std::string& name)
    {
        std::string folder = temporaryRoot() + "/pictavo-fuzz-XXXXXX";
        if (::mkdtemp(folder.data()) == nullptr)
            std::abort();
        folder_ = folder;
        path_ = folder_ + "/" + name;
    }
    ~InputFile()
    {
        std::remove(path_.c_str());
        ::rmdir(folder_.c_str());
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The file holds exactly these bytes afterwards.
    const std::string& write(const std::uint8_t* data, std::size_t size) const
    {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        if (file == nullptr || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0)
            std::abort();
        return path_;
    }

    const std::string& path() const { return path_; }
    const std::string& folder() const { return folder_; }

private:
    static std::string temporaryRoot()
    {
        if (::access("/dev/shm", W_OK | X_OK) == 0)
            return "/dev/shm";
        const char* tmp = std::getenv("TMPDIR");
        return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    }

    std::string folder_;
    std::string path_;
};

} // namespace fuzz
