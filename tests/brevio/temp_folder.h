#pragma once

// A fresh folder, removed with everything in it at the end of the test.

#include <string>

#include "support/temp_folder.h"

namespace brevio_test {

class TempFolder {
public:
    TempFolder() : path_(test_support::makeTempFolder("brevio-test")) {}
    ~TempFolder() { test_support::removeTempFolder(path_); }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace brevio_test
