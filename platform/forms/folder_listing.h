#pragma once

// What the drive, folder and file lists show, without the controls: folders and files of a folder
// in name order, and the drives of this system.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/file_pattern.h"

namespace forms {

// An absolute, lexically clean folder path without a trailing "/" (except "/"): relative paths are
// taken from the current folder; "." and ".." are resolved, links are not.
std::string NormalizeFolderPath(std::string_view path);

// path's parent folder, or "/" for "/" itself.
std::string ParentFolder(const std::string& folder);
// folder and name joined with one "/".
std::string JoinPath(const std::string& folder, const std::string& name);

// The names of the files of folder that match pattern, in case-insensitive name order. Regular
// files only (links followed); names starting with "." are hidden files and not listed.
// nullopt when the folder cannot be read.
std::optional<std::vector<std::string>> ListFiles(const std::string& folder, const FilePattern& pattern);
// The names of the sub-folders, in the same order and with the same rule for hidden names.
std::optional<std::vector<std::string>> ListSubfolders(const std::string& folder);

// The drives: "/" first, then the home folder, then mounted removable media (under /media,
// /run/media and /mnt), each as a folder path.
std::vector<std::string> ListDrives();
// The drive a path lies on: the longest drive folder that contains it ("/" at least).
std::string DriveOfPath(const std::vector<std::string>& drives, const std::string& path);

} // namespace forms
