// Reading a picture only as large as it is needed: a large picture comes out reduced by a whole
// factor, its shape and its look kept, through the buffer and the system loader alike.

#include <gtest/gtest.h>

#include "picture_fixtures.h"
#include "platform/forms/picture.h"
#include "platform/picbuf/picture_file.h"

#include <cstdlib>

namespace picbuf_test {
namespace {

constexpr std::uint32_t kQuarters[] = {0xC03020u, 0x2080E0u, 0x30C040u, 0xF0F0F0u};

// Four coloured quarters: where each lands shows that the shape is kept.
Image quarters(int width, int height)
{
    return makeImage(width, height,
                     [=](int x, int y) { return kQuarters[(x < width / 2 ? 0 : 1) + (y < height / 2 ? 0 : 2)]; });
}

void store(const Image& picture, const std::string& path)
{
    picbuf::PictureBuffer writer;
    put(writer, picture);
    writer.setWriteCompression(95);
    writer.setFilename(path);
    writer.Store();
}

Image loadNeeded(const std::string& path, picbuf::NeededSize needed)
{
    picbuf::PictureBuffer buffer;
    buffer.setFilename(path);
    buffer.Load(needed);
    return pictureOf(buffer);
}

bool near(std::uint32_t a, std::uint32_t b, int tolerance)
{
    return std::abs(red(a) - red(b)) <= tolerance && std::abs(green(a) - green(b)) <= tolerance &&
           std::abs(blue(a) - blue(b)) <= tolerance;
}

TEST(PicbufNeededSize, ALargePictureIsReadReducedByTheLargestWholeFactorThatStillCoversTheNeed)
{
    struct Case {
        const char* name;
        int width, height;
        picbuf::NeededSize needed;
        int readWidth, readHeight;
    };
    const Case cases[] = {
        {"photo.jpg", 1600, 1200, {100, 100}, 133, 100}, // by 12, scaled as it is decoded
        {"half.jpg", 1600, 1200, {800, 600}, 800, 600},
        {"wide.png", 1000, 300, {100, 100}, 333, 100}, // the lower side decides: by 3
        {"odd.tif", 999, 777, {100, 70}, 111, 86},     // by 9
        {"twice.bmp", 640, 480, {320, 256}, 640, 480}, // not twice the need in both directions: whole
        {"same.png", 400, 300, {400, 300}, 400, 300},
        {"all.jpg", 1600, 1200, {0, 0}, 1600, 1200},
        {"onesided.png", 1600, 1200, {100, 0}, 1600, 1200},
    };
    const TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(quarters(c.width, c.height), folder.file(c.name));
        const Image read = loadNeeded(folder.file(c.name), c.needed);
        ASSERT_EQ(read.width, c.readWidth);
        ASSERT_EQ(read.height, c.readHeight);
        for (int quarter = 0; quarter < 4; ++quarter) {
            const int x = read.width / 4 + (quarter % 2) * read.width / 2;
            const int y = read.height / 4 + (quarter / 2) * read.height / 2;
            EXPECT_TRUE(near(read.at(x, y), kQuarters[quarter], 6)) << quarter << ": " << std::hex << read.at(x, y);
        }
    }
}

TEST(PicbufNeededSize, EveryPixelOfTheFileCountsInTheReducedPicture)
{
    // One-pixel black and white columns: skipping pixels would keep black or white, averaging
    // the columns gives grey.
    const TempFolder folder;
    store(makeImage(1000, 400, [](int x, int) { return x % 2 ? 0xFFFFFFu : 0u; }), folder.file("lines.png"));
    const Image read = loadNeeded(folder.file("lines.png"), {100, 100});
    ASSERT_EQ(read.width, 250);
    for (int x : {0, 77, 249})
        EXPECT_TRUE(near(read.at(x, 50), 0x808080u, 2)) << x << ": " << std::hex << read.at(x, 50);
}

TEST(PicbufNeededSize, TheSystemLoaderReadsAsLittleAndKeepsTransparency)
{
    const TempFolder folder;
    store(quarters(1200, 900), folder.file("photo.jpg"));
    const forms::Picture photo = forms::LoadPicture(folder.file("photo.jpg"), {300, 200});
    EXPECT_EQ(photo.pixelWidth(), 300); // by 4
    EXPECT_EQ(photo.pixelHeight(), 225);

    // An icon with its left half clear, needed at a quarter of its size.
    const Image white = makeImage(16, 16, [](int, int) { return 0xFFFFFFu; });
    writeBytes(folder.file("holed.ico"), iconFile(white, false, 8));
    const picbuf::FilePicture holed = picbuf::ReadPictureFile(folder.file("holed.ico"), {4, 4});
    ASSERT_EQ(holed.width, 4);
    ASSERT_TRUE(holed.transparent);
    EXPECT_EQ(holed.words[0] >> 24, 0u) << "the clear half";
    EXPECT_EQ(holed.words[3] >> 24, 0xFFu) << "the opaque half";
}

} // namespace
} // namespace picbuf_test
