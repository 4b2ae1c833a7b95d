#pragma once

// The names of pictures stored under the moment of storing: the auto-save of received pictures
// writes them, its pruning and the RX strip recognise them.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace forms {
class FileListBox;
}

namespace pictavo {

// "yymmddhhmmss", the local date and time of a stored picture.
std::string TimeStampName(const std::tm& local);
// Whether name is one the auto-save writes: 12 digits, an optional "_n" suffix, ".jpg".
bool IsAutoSaveName(std::string_view name);
// A name in folder (ending in "/") for stamp that no existing file has: the stamp, then "_2",
// "_3" ... past the highest in use when pictures were stored in the same second.
std::string FreeAutoSaveName(const std::string& folder, const std::string& stamp);
// The positions in list of the files the auto-save wrote, oldest first: by stamp, then by suffix
// number; nothing else in the folder is ever pruned or shown as a received picture.
std::vector<int> AutoSavePositions(const forms::FileListBox& list);
// folder with a trailing "/" (the root stays "/").
std::string WithTrailingSlash(std::string folder);
// The auto-save folder as kept (gAutoSaveDir, as the operator typed it) made a full path: a
// folder given without one is in the program folder, so a program folder copied elsewhere saves
// into its own. Empty stays empty.
std::string AutoSaveFolderPath(const std::string& kept);

} // namespace pictavo
