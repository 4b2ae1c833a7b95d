#pragma once

// Small pictures and hand-made picture files for the picture-buffer tests.

#include "platform/gdi/gdi.h"
#include "platform/picbuf/picbuf.h"

#include "support/temp_folder.h"
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace picbuf_test {

// A picture as the tests compare it: rows top-down, words 0x00RRGGBB.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;

    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

Image makeImage(int width, int height, const std::function<std::uint32_t(int x, int y)>& colourAt);
// Smooth colour ramps with a few hard edges: odd sizes catch row padding and channel order faults.
Image rampImage(int width = 37, int height = 23);
// Deterministic noise, which compresses badly and shows the JPEG quality.
Image noiseImage(int width = 64, int height = 48);

constexpr int red(std::uint32_t rgb) { return static_cast<int>((rgb >> 16) & 0xFF); }
constexpr int green(std::uint32_t rgb) { return static_cast<int>((rgb >> 8) & 0xFF); }
constexpr int blue(std::uint32_t rgb) { return static_cast<int>(rgb & 0xFF); }

// Owns a gdi bitmap for the length of a test.
class Bitmap {
public:
    explicit Bitmap(gdi::HBITMAP handle) : handle_(handle) {}
    explicit Bitmap(const Image& image);
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    gdi::HBITMAP get() const { return handle_; }
    Image image() const;

private:
    gdi::HBITMAP handle_;
};

Image imageOfBitmap(gdi::HBITMAP bitmap); // empty for an unknown handle

void put(picbuf::PictureBuffer& buffer, const Image& image);
Image pictureOf(const picbuf::PictureBuffer& buffer);

int maxChannelError(const Image& a, const Image& b);
double meanChannelError(const Image& a, const Image& b);
double meanLevel(const Image& image);

using test_support::TempFolder;

using Bytes = std::vector<unsigned char>;
void writeBytes(const std::string& path, const Bytes& bytes);
Bytes readBytes(const std::string& path);

// Files in formats the buffer reads but does not write.
Bytes gifFile(const Image& image);          // at most 4 distinct colours
Bytes gifHeaderOnly(int width, int height); // a picture whose size alone is the point
// A one-bit grey PNG of black pixels, deflated (a few bytes hold thousands of pixels); only the
// first rowsGiven rows are in it when given.
Bytes blackPngFile(std::uint32_t width, std::uint32_t height, std::optional<std::uint32_t> rowsGiven = {});
// An uncompressed RGB TIFF whose header claims the size, with no pixel data behind it.
Bytes tiffHeaderOnly(std::uint32_t width, std::uint32_t height);
// An uncompressed CMYK TIFF, as printers' and scanners' software writes them: one row, a pixel for
// each ink word (cyan, magenta, yellow and black from the top byte down).
Bytes cmykTiffFile(const std::vector<std::uint32_t>& inks);
// The leftmost clearColumns columns are fully transparent.
Bytes iconFile(const Image& image, bool cursor, int clearColumns = 0);
Bytes rle8BitmapFile(const Image& image); // at most 256 distinct colours
Bytes headerlessDibFile(const Image& image);
Bytes wmfFile(std::uint32_t fillRgb); // one filled rectangle over the whole frame
Bytes emfFile();

} // namespace picbuf_test
