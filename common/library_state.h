#pragma once

// The picture library's state: the directory shortcuts, the file type, the picture table kept
// beside the program, and what the file thumbnails and the RX strip show.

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

    // The file thumbnails Image8 to Image11 (entries 1 to 4): the list position of the page's
    // first file, each thumbnail's list position and the full path of the file it shows. The
    // path is what a load or delete acts on, whatever the list shows by then.
    int gLibIndex = -1;
    std::array<int, 5> gLibSlotIndex{};
    std::array<std::string, 5> gLibSlotPaths;
    // Why the file of each thumbnail could not be read; empty for a picture shown.
    std::array<std::string, 5> gLibSlotUnreadable;
    // The icon view's next icon of the highlighted program file.
    int mIconIndex = 0;

    // The RX strip Image2 to Image5 (entries 1 to 4): each box's position in the auto-save
    // folder's list and the full path of the file it shows.
    std::array<int, 8> gRxThumbFiles{};
    std::array<std::string, 5> gRxThumbPaths;
};

} // namespace pictavo
