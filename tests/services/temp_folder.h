/*
 * Gives a test a scratch folder that lasts as long as the object, with helpers to write, read and
 * count what is in it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder() : path_(test_support::makeTempFolder("services")) { EXPECT_FALSE(path_.empty()); }
    ~TempFolder() { test_support::removeTempFolder(path_); }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    void write(const std::string& name, const std::string& content) const
    {
        // Binary mode keeps CR LF as given, and the unnamed stream is closed at the end of the
        // statement, so the content can be read back at once.
        std::ofstream(file(name), std::ios::binary) << content;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::size_t entryCount() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(path_),
                                                      std::filesystem::directory_iterator()));
    }

private:
    std::string path_;
};
