#pragma once

// A desktop trash of the test's own: HOME and XDG_DATA_HOME point into a fresh folder for as long
// as it lives, so a file moved to the trash lands where the test can see it (a file of the same
// file system as the home folder goes to $XDG_DATA_HOME/Trash) and never in the user's trash.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace test_support {

class TestTrash {
public:
    TestTrash() : home_("HOME", folder_.path()), data_("XDG_DATA_HOME", folder_.path() + "/data")
    {
        std::filesystem::create_directories(folder_.path() + "/data");
    }

    // The desktop has no trash that can take a file: its data folder is missing.
    void takeAway() const { std::filesystem::remove_all(folder_.path() + "/data"); }

    std::string filesFolder() const { return folder_.path() + "/data/Trash/files"; }
    bool holds(const std::string& name) const { return std::filesystem::exists(filesFolder() + "/" + name); }
    // The original path the trash keeps for name, from which the desktop restores it.
    std::optional<std::string> originalPathOf(const std::string& name) const
    {
        std::ifstream info(folder_.path() + "/data/Trash/info/" + name + ".trashinfo");
        for (std::string line; std::getline(info, line);)
            if (line.rfind("Path=", 0) == 0)
                return line.substr(5);
        return std::nullopt;
    }

private:
    class Variable {
    public:
        Variable(const char* name, const std::string& value)
            : name_(name),
              had_(::getenv(name) != nullptr),
              previous_(had_ ? ::getenv(name) : "")
        {
            ::setenv(name, value.c_str(), 1);
        }
        ~Variable()
        {
            if (had_)
                ::setenv(name_, previous_.c_str(), 1);
            else
                ::unsetenv(name_);
        }
        Variable(const Variable&) = delete;
        Variable& operator=(const Variable&) = delete;

    private:
        const char* name_;
        bool had_;
        std::string previous_;
    };

    TempFolder folder_{"pictavo-trash"};
    Variable home_;
    Variable data_;
};

} // namespace test_support
