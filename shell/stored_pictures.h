#pragma once

// The pictures kept beside the program: the picture table's numbered files "JustText<n>.bmp" and
// the last transmitted picture.

#include <array>
#include <string>
#include <vector>

#include "platform/forms/picture.h"

namespace pictavo {

inline constexpr const char* kLastTxImageName = "LastTXImage.bmp";
inline constexpr const char* kMessagesFileName = "messages";

// "JustText" & n & ".bmp".
std::string StoredPictureName(int n);

// Entries 1 to 30 and 35 to 38 from their files; a missing or unreadable file leaves no picture.
void LoadStoredPictures(const std::string& folder, std::array<forms::Picture, 55>& table);

// The files a shutdown could not write, by name, and why the first of them failed.
struct UnsavedFiles {
    std::vector<std::string> names;
    std::string reason;
    void note(const std::string& name, const std::string& why);
};

// Entries 22 to 30, then 35 to 38, then 1 to 21, each to its file; an entry without a picture
// writes nothing, and a file that cannot be written keeps its old content and is noted.
void SaveStoredPictures(const std::string& folder, const std::array<forms::Picture, 55>& table, UnsavedFiles& unsaved);

} // namespace pictavo
