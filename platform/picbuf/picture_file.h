#pragma once

// Reading a picture file the one way this platform reads picture files: regular files only, the
// picture buffer's formats (BMP, DIB, RLE, JPEG, GIF, PNG, TIFF, Targa, PCX, ICO, CUR, WMF) and its
// size caps, EMF and FIF refused with its messages. The buffer's Load and the system picture
// loader (forms::LoadPicture) both read through here.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace picbuf {

// The least size a caller needs a picture at: it shows or fits it no larger. A picture at least
// twice as large in both directions is read smaller, by the largest whole factor that leaves it
// no smaller than this in either, its shape kept: a JPEG decoded at that scale, any other picture
// reduced as soon as it is decoded. 0 in either direction reads the whole picture.
struct NeededSize {
    int width = 0;
    int height = 0;
};

struct FilePicture {
    int width = 0;
    int height = 0;
    // Rows top-down, each pixel 0xAARRGGBB; where a pixel is not opaque its colour is laid over black.
    std::vector<std::uint32_t> words;
    bool transparent = false; // some pixel is not fully opaque
};

// Throws picbuf::Error: 53 for a missing file, 75 for one that cannot be read, 481 for anything
// that is not a picture of a known format within the caps.
FilePicture ReadPictureFile(const std::string& path, NeededSize needed = {});
// The same for the bytes of a file already read; path only names it (and its extension tells the
// formats without a signature).
FilePicture ReadPictureFromBytes(std::span<const unsigned char> bytes, const std::string& path, NeededSize needed = {});

} // namespace picbuf
