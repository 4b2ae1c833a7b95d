#pragma once

// The picture library's state: the directory shortcuts, the file type and the picture table kept
// beside the program.

#include <array>
#include <string>

#include "common/variant.h"
#include "platform/forms/picture.h"

namespace pictavo {

struct LibraryState {
    // Directory shortcuts: folders and list positions as the file numbers them, the last button.
    std::array<std::string, 19> gSavedDirs;
    std::array<Variant, 9> gDirListIndex;
    Variant gDirButton;

    // The file-type label last chosen.
    Variant gFileTypeLabel;

    // Pictures kept beside the program: entry n is "JustText<n>.bmp".
    std::array<forms::Picture, 55> gSavedThumbs;
};

} // namespace pictavo
