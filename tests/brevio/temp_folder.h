#pragma once

// A fresh folder, removed with everything in it at the end of the test.

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace brevio_test {

class TempFolder {
public:
    TempFolder()
    {
        char pattern[] = "/tmp/brevio-test-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace brevio_test
