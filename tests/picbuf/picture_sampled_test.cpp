// Pictures read straight to the size they are wanted at: the pixels a stretch of the whole
// decoded picture gives, for every kind of PNG file, interlaced or not; JPEG through its codec's
// scaling; refusals as for every load; and a huge picture never held whole.

#include "picture_fixtures.h"

#include "platform/picbuf/picture_bytes.h"
#include "platform/picbuf/picture_sampled.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <string>

using namespace picbuf_test;

namespace {

struct PngKind {
    const char* name;
    int colourType;
    int depth;
    bool transparentKey = false; // a tRNS chunk: a key colour, or alpha for palette entries
};

// A PNG file of the kind, its samples spread over every value the depth has.
Bytes pngFile(const PngKind& kind, int width, int height, bool interlaced)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    Bytes out;
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto& bytes = *static_cast<Bytes*>(png_get_io_ptr(p));
            bytes.insert(bytes.end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), kind.depth,
                 kind.colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const int levels = 1 << kind.depth;
    const int entries = kind.colourType == PNG_COLOR_TYPE_PALETTE ? levels : 0;
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;
    for (int i = 0; i < entries; ++i) {
        palette.push_back(
            {static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11), static_cast<png_byte>(i * i)});
        paletteAlpha.push_back(static_cast<png_byte>(i * 255 / std::max(1, entries - 1)));
    }
    if (entries > 0)
        png_set_PLTE(png, info, palette.data(), entries);
    png_color_16 key{};
    key.red = key.gray = static_cast<png_uint_16>(levels > 2 ? 1 : 0);
    if (kind.transparentKey && entries > 0)
        png_set_tRNS(png, info, paletteAlpha.data(), entries, nullptr);
    else if (kind.transparentKey)
        png_set_tRNS(png, info, nullptr, 0, &key);
    png_write_info(png, info);

    const int channels = png_get_channels(png, info);
    const int bits = kind.depth * channels;
    std::vector<png_byte> row(static_cast<std::size_t>((width * bits + 7) / 8));
    const int passes = interlaced ? png_set_interlace_handling(png) : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) {
            std::fill(row.begin(), row.end(), png_byte{0});
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < channels; ++c) {
                    // Every sample value, where the picture is large enough, in a scattered order.
                    const unsigned value = static_cast<unsigned>(x * 7919 + y * 104729 + c * 31337 + x * y) % levels;
                    const int at = (x * channels + c) * kind.depth;
                    if (kind.depth == 16) {
                        row[static_cast<std::size_t>(at / 8)] = static_cast<png_byte>(value >> 8);
                        row[static_cast<std::size_t>(at / 8 + 1)] = static_cast<png_byte>(value & 0xFF);
                    } else {
                        row[static_cast<std::size_t>(at / 8)] |=
                            static_cast<png_byte>(value << (8 - kind.depth - at % 8));
                    }
                }
            png_write_row(png, row.data());
        }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// What the programs did with a picture before: decoded whole, then stretched by the raster layer.
Image stretchedWhole(const Bytes& file, const std::string& name, int width, int height)
{
    const TempFolder folder;
    writeBytes(folder.file(name), file);
    const picbuf::FilePicture whole = picbuf::ReadPictureFile(folder.file(name));
    const Bitmap source(makeImage(whole.width, whole.height, [&](int x, int y) {
        return whole.words[static_cast<std::size_t>(y) * whole.width + x] & 0xFFFFFFu;
    }));
    const Bitmap target(gdi::CreateBitmap(width, height, 1, 32, nullptr));
    const gdi::HDC from = gdi::CreateCompatibleDC(0), to = gdi::CreateCompatibleDC(0);
    gdi::SelectObject(from, source.get());
    gdi::SelectObject(to, target.get());
    gdi::StretchBlt(to, 0, 0, width, height, from, 0, 0, whole.width, whole.height, gdi::SRCCOPY);
    gdi::DeleteDC(from);
    gdi::DeleteDC(to);
    return target.image();
}

Image sampled(const Bytes& file, const std::string& name, int width, int height)
{
    const picbuf::FilePicture p = picbuf::ReadPictureSampled(file, name, width, height);
    EXPECT_EQ(p.width, width);
    EXPECT_EQ(p.height, height);
    return makeImage(p.width, p.height,
                     [&](int x, int y) { return p.words[static_cast<std::size_t>(y) * p.width + x] & 0xFFFFFFu; });
}

long long statusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return std::stoll(line.substr(field.size() + 1));
    return -1;
}

} // namespace

TEST(PicbufSampled, EveryKindOfPngGivesWhatAStretchOfTheWholePictureGives)
{
    const PngKind kinds[] = {
        {"grey 1", PNG_COLOR_TYPE_GRAY, 1},
        {"grey 2", PNG_COLOR_TYPE_GRAY, 2},
        {"grey 4 with a key", PNG_COLOR_TYPE_GRAY, 4, true},
        {"grey 8", PNG_COLOR_TYPE_GRAY, 8},
        {"grey 16", PNG_COLOR_TYPE_GRAY, 16},
        {"grey and alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"RGB 8", PNG_COLOR_TYPE_RGB, 8},
        {"RGB 8 with a key", PNG_COLOR_TYPE_RGB, 8, true},
        {"RGB 16", PNG_COLOR_TYPE_RGB, 16},
        {"RGBA 8", PNG_COLOR_TYPE_RGBA, 8},
        {"palette 1", PNG_COLOR_TYPE_PALETTE, 1},
        {"palette 4 with alpha", PNG_COLOR_TYPE_PALETTE, 4, true},
        {"palette 8", PNG_COLOR_TYPE_PALETTE, 8},
        {"palette 8 with alpha", PNG_COLOR_TYPE_PALETTE, 8, true},
    };
    // Smaller, the same, larger, and a picture too small for some interlace passes.
    const struct {
        int fromWidth, fromHeight, width, height;
    } sizes[] = {{97, 61, 32, 20}, {97, 61, 97, 61}, {97, 61, 200, 133}, {3, 2, 5, 7}};
    for (const PngKind& kind : kinds)
        for (const bool interlaced : {false, true})
            for (const auto& s : sizes) {
                SCOPED_TRACE(std::string(kind.name) + (interlaced ? ", interlaced, " : ", ") +
                             std::to_string(s.fromWidth) + " x " + std::to_string(s.fromHeight) + " to " +
                             std::to_string(s.width) + " x " + std::to_string(s.height));
                const Bytes file = pngFile(kind, s.fromWidth, s.fromHeight, interlaced);
                EXPECT_EQ(maxChannelError(sampled(file, "p.png", s.width, s.height),
                                          stretchedWhole(file, "p.png", s.width, s.height)),
                          0);
            }
}

// Transparency is laid over black as the codec library lays it, for every colour and alpha.
TEST(PicbufSampled, EveryAlphaOverEveryLevelAsTheCodecLaysIt)
{
    const PngKind kinds[] = {{"RGBA 8", PNG_COLOR_TYPE_RGBA, 8},
                             {"RGBA 16", PNG_COLOR_TYPE_RGBA, 16},
                             {"grey and alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16}};
    for (const PngKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const Bytes file = pngFile(kind, 256, 256, false);
        const int tolerance = kind.depth == 16 ? 1 : 0; // 16-bit alpha: the codec's own rounding
        EXPECT_LE(maxChannelError(sampled(file, "a.png", 256, 256), stretchedWhole(file, "a.png", 256, 256)),
                  tolerance);
    }
}

// A JPEG twice the size or more is decoded at the codec's smaller scale: nearly what the whole
// picture stretched gives; a smaller one exactly that.
TEST(PicbufSampled, JpegIsDecodedAtTheScaleItsCodecOffers)
{
    const TempFolder folder;
    const struct {
        int fromWidth, fromHeight;
        double meanError;
    } cases[] = {{1280, 1024, 3.0}, {500, 400, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fromWidth) + " x " + std::to_string(c.fromHeight));
        picbuf::PictureBuffer buffer;
        put(buffer, rampImage(c.fromWidth, c.fromHeight));
        buffer.setFilename(folder.file("p.jpg"));
        buffer.setWriteCompression(90);
        buffer.Store();
        const Bytes file = readBytes(folder.file("p.jpg"));
        const Image got = sampled(file, "p.jpg", 320, 256), whole = stretchedWhole(file, "p.jpg", 320, 256);
        if (c.meanError == 0.0)
            EXPECT_EQ(maxChannelError(got, whole), 0);
        else
            EXPECT_LE(meanChannelError(got, whole), c.meanError);
    }
    // Formats without a scaled decoder are decoded whole and picked from.
    const Bytes gif =
        gifFile(makeImage(90, 70, [](int x, int y) { return (x / 9 + y / 7) % 2 ? 0xFF0000u : 0x0000FFu; }));
    EXPECT_EQ(maxChannelError(sampled(gif, "p.gif", 40, 30), stretchedWhole(gif, "p.gif", 40, 30)), 0);
}

TEST(PicbufSampled, RefusesWhatALoadRefuses)
{
    const Bytes whole = pngFile({"RGB 8", PNG_COLOR_TYPE_RGB, 8}, 200, 150, false);
    const struct {
        const char* name;
        Bytes file;
        const char* says;
    } cases[] = {
        {"cut off in its pixels", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)),
         "Cannot read picture p.png: it is damaged or cut off"},
        {"cut off in its header", Bytes(whole.begin(), whole.begin() + 20), "Cannot read picture p.png: it is damaged"},
        {"wider than the cap", blackPngFile(picbuf::kMaxPictureSide + 1, 4), "Picture too large"},
        {"more pixels than its bytes hold", blackPngFile(8000, 6000, 1), "bytes cannot hold"},
        {"no picture at all", Bytes{'n', 'o', 't', ' ', 'o', 'n', 'e'}, "Not a picture file of a known format"},
    };
    for (const auto& c : cases) {
        try {
            picbuf::ReadPictureSampled(c.file, "p.png", 320, 256);
            ADD_FAILURE() << c.name << ": read";
        } catch (const picbuf::Error& e) {
            EXPECT_EQ(e.Number(), forms::errInvalidPicture) << c.name;
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

// A small PNG file of 8192 x 6144 pixels read at a mode's size: only the rows and pixels picked
// are held, never the whole picture (192 MB in 32-bit pixels).
TEST(PicbufSampled, HugeDropMemoryIsNeverHeldWhole)
{
    const Bytes file = blackPngFile(8192, 6144);
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
    const long long before = statusKb("VmRSS");
    const picbuf::FilePicture p = picbuf::ReadPictureSampled(file, "huge.png", 320, 256);
    const long long peak = statusKb("VmHWM");
    ASSERT_EQ(p.words.size(), 320u * 256u);
    EXPECT_TRUE(std::all_of(p.words.begin(), p.words.end(), [](std::uint32_t w) { return w == 0xFF000000u; }));
    ASSERT_GT(before, 0);
    EXPECT_LT(peak - before, 32 * 1024) << "peak " << peak << " kB, " << before << " kB before";
}
